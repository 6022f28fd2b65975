#pragma once

#include "presentation/common.h"

namespace engine {
class ParticleEmitter;
}

namespace presentation {

/// A developer's aid that slides an effect sideways, to see the trail that it leaves.
/// Kept as part of the game's named set, though no scene places it.
class MoveTest final : public Component {
 public:
  static void Describe(Fields<MoveTest>& fields);

  void StartMoving();
  void StopMoving();
  void ResetPos();

 private:
  void Update() override;

  float m_moveVelocity = 0;
  float m_xLimit = 0;
  Ref<ParticleEmitter> m_ps;

  bool m_isMoving = false;
};

}  // namespace presentation
