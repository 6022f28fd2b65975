#pragma once

namespace engine {

/// Registers the 3D and 2D colliders, bodies and raycasters, and adds both worlds' steps to the frame loop.
void InstallPhysics();

}  // namespace engine
