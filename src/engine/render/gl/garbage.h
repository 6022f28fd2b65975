#pragma once

#include <functional>

namespace engine {

/// Keeps OpenGL calls out of destructors, which may run after the driver has shut down: what they hand in here is done
/// before the next drawing.
void DeleteLater(std::function<void()> deletion);
void RunDeletions();

}  // namespace engine
