#pragma once

#include "world/common.h"

namespace engine {
class ParticleEmitter;
struct Particle;
}  // namespace engine

namespace presentation {
class RotatorTowardsTarget;
}

namespace world {

/// A trail of paw prints that runs to a target. Its first child's emitter and its own take turns at making them.
class ParticlesPath final : public Component {
 public:
  static void Describe(Fields<ParticlesPath>& fields);

  void ShowPath(Ref<Object> target, Vec3 originPosition, Callback onTargetReached);
  void HidePath();
  bool IsShowing() const { return m_isTracking; }
  /// Turns one print to face along the trail.
  void RotateTowardsTarget(Particle& particle) const;

 private:
  void Created() override;
  void Update() override;

  void ClearPrints() const;

  float m_pathSpeed = 10;
  float m_distanceBetweenSteps = 1;

  Ref<ParticleEmitter> m_firstFoot;
  Ref<ParticleEmitter> m_secondFoot;
  Ref<presentation::RotatorTowardsTarget> m_rotator;
  Callback m_onTargetReached;
  Ref<Object> m_targetTransform;
  Vec3 m_targetPosition{0};
  Vec3 m_initPos{0};
  /// Where the last print was made.
  Vec3 m_initDistancePos{0};
  bool m_isTracking = false;
  bool m_isFirstStep = false;
};

}  // namespace world
