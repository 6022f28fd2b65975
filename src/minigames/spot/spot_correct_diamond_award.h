#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/particles/particle_emitter.h"
#include "minigames/common.h"

namespace minigames {

/// The diamond that a cleared level brings up at the table. A tap collects it, and so does waiting; it then flies off
/// to the top corner of the screen.
class SpotCorrectDiamondAward final : public Component, public PressHandler {
 public:
  static constexpr float DISAPPEAR_TIME = 0.4f;
  static void Describe(Fields<SpotCorrectDiamondAward>& fields);

  Event<> OnCollect;

  void AppearAt(Vec3 targetPos);
  void Collect();
  void ShootLeft();
  void ShootRight();
  void BounceToPos(Vec3 direction);
  void Disappear();
  void PlayParticles();

  bool IsCollected() const { return m_isCollected; }
  void Pressed(const Pointer& pointer) override;

 private:
  static constexpr float APPEAR_SCALE = 1.5f;
  static constexpr float APPEAR_DURATION = 0.7f;
  static constexpr int PARTICLE_SORTING_ORDER = 15;
  static constexpr float SHOOT_DURATION = 0.9f;
  static constexpr float MIN_SHOT = 3;
  static constexpr float MAX_SHOT = 7;
  static constexpr int BOUNCES = 3;
  static constexpr float BOUNCE_HALF_TIME = 0.15f;

  void Created() override;
  void Update() override;
  Routine Bounce();

  float m_selfCollectAfter = 3;
  Template<ParticleEmitter> m_collectParticles;
  float m_currentTime = 0;
  bool m_isCollected = false;
};

}  // namespace minigames
