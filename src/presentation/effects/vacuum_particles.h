#pragma once

#include <vector>

#include "presentation/common.h"

namespace engine {
class ParticleEmitter;
}

namespace presentation {

/// Lets particles burst out on a canvas and sucks them in. Its object's local position is the target, in the
/// particles' own space.
class VacuumParticles final : public Component {
 public:
  static constexpr float MIN_DISTANCE_SQR = 1000;
  static void Describe(Fields<VacuumParticles>& fields);

  /// When all have arrived. Each burst replaces its handlers.
  Event<> OnReached;

  void EmitParticles(Callback onReached = {});

 private:
  void Update() override;

  /// Returns whether all have arrived.
  bool PullParticles();

  Ref<ParticleEmitter> m_particles;
  float m_delay = 0;
  float m_initialSpeed = 0;
  float m_acceleration = 0;
  /// Makes one burst, to try the scene's values out.
  bool m_test = false;

  std::vector<float> m_velocities;
  bool m_isMoving = false;
  float m_currentTime = 0;
};

}  // namespace presentation
