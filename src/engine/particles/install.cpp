/*
 * Makes emitters available as components and advances them together in the Particles phase.
 */
#include "engine/particles/install.h"

#include "engine/base/loop.h"
#include "engine/particles/particle_emitter.h"

namespace engine {

void InstallParticles() {
  RegisterComponents<ParticleEmitter>();
  Loop::Add(Phase::Particles, ParticleEmitter::AdvanceAll);
}

}  // namespace engine
