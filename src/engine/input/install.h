#pragma once

namespace engine {

/// Adds the reading of input and the sending of pointer events to the frame loop.
void InstallInput();

}  // namespace engine
