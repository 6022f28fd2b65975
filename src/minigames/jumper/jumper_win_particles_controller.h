/*
 * Plays a required list of particle emitters together on request and passes over empty references,
 * so that one emitter that has gone does not stop the rest.
 */
#pragma once

#include "engine/particles/particle_emitter.h"
#include "minigames/common.h"

namespace minigames {

/// What bursts when the top is reached.
class JumperWinParticlesController final : public Component {
 public:
  static void Describe(Fields<JumperWinParticlesController>& fields) {
    fields.Required("particles", &JumperWinParticlesController::m_particles);
  }

  void PlayParticles() {
    for (const Ref<ParticleEmitter>& particles : m_particles) {
      if (particles) particles->Play();
    }
  }

 private:
  std::vector<Ref<ParticleEmitter>> m_particles;
};

}  // namespace minigames
