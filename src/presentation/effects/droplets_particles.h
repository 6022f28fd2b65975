#pragma once

#include <vector>

#include "presentation/common.h"

namespace engine {
class ParticleEmitter;
}

namespace presentation {

/// Lets each particle of an emitter run down at a speed of its own, like drops on a pane.
/// Kept as part of the game's named set, though no scene places it.
class DropletsParticles final : public Component {
 public:
  static void Describe(Fields<DropletsParticles>& fields);

 private:
  void Started() override;
  void Update() override;

  Ref<ParticleEmitter> m_ps;
  float m_minVel = 0;
  float m_maxVel = 0;

  /// By a particle's place among the live ones.
  std::vector<float> m_velocities;
};

}  // namespace presentation
