#pragma once

namespace engine {

/// Registers the particle emitter and adds its simulation to the frame loop.
void InstallParticles();

}  // namespace engine
