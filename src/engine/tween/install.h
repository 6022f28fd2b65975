#pragma once

namespace engine {

/// Registers the animator, and adds it and the tweens to the frame loop.
void InstallTween();

}  // namespace engine
