#pragma once

#include "engine/physics/contact_handlers.h"
#include "minigames/common.h"
#include "minigames/frame/minigame_base.h"

namespace presentation {
class TweenAnimator;
}

namespace minigames {

/// The player's raft: its hearts, the blinking while it cannot be hurt, and the lose popup when none is left.
class RaftPlayer final : public Component, public CollisionHandler2D {
 public:
  static void Describe(Fields<RaftPlayer>& fields);

  static constexpr float INVINCIBLE_TIME_ON_HIT = 2;
  static constexpr const char* OBSTACLE_TAG = "RaftMapObstacle";

  /// It was hit, or a tap's effect hurt it.
  static inline Event<> OnObstacleHit;
  /// It touched something that is no obstacle.
  static inline Event<> OnOtherHit;
  /// The heart row of every minigame listens here.
  static inline Event<int>& OnHealthChanged = MinigameBase::OnHealthChanged;

  /// A count of 0 or less costs one heart, invincible or not; more adds that many.
  void ApplyHealthChanges(int count);
  void DealDamage();
  void SetInvincibility();
  void PlayHitEffects();
  void ValidateHealth(int health);
  void PlayFadeIn();
  void PlayFadeOut();
  void SetupInvincibleAnim();
  void MoveForwards();
  void PauseMoving();
  void UnpauseMoving();

  bool IsInvincible() const { return m_currentInvincibleTime < INVINCIBLE_TIME_ON_HIT; }
  bool IsDead() const { return m_isDead; }
  int CurrentHealth() const { return m_currentHealth; }
  int MaxHealth() const { return m_maxHealth; }

 private:
  enum Preset { FADE_OUT, FADE_IN, MOVE_FORWARDS = 2 };

  void Enabled() override;
  void Disabled() override;
  void Started() override;
  void Update() override;
  void CollisionEntered(Collider2D& other) override;

  int m_currentHealth = 3;
  int m_maxHealth = 3;

  Ref<presentation::TweenAnimator> m_moveTween;
  Ref<presentation::TweenAnimator> m_invincibleTween;
  Ref<Collider2D> m_characterCollider;
  float m_currentInvincibleTime = 0;
  int m_cachedHealth = 0;
  bool m_isVisible = true;
  bool m_isDead = false;
};

}  // namespace minigames
