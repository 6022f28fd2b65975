#pragma once

namespace engine {

/// Adds scene loading, component hooks, routines and destruction to the frame loop. Comes before every other module's.
void InstallScene();

}  // namespace engine
