/*
 * Keeps the raft's health and the spell of invincibility after a hit. A collision with an obstacle
 * raises OnObstacleHit, whose handlers take a heart, start the invincible time and shake the
 * screen. Update compares the health with a cached value and raises OnHealthChanged when they
 * differ, and through that event ValidateHealth finds the raft dead. The blinking is made of two
 * presets, each of which starts the other when it completes.
 */
#include "minigames/raft/raft_player.h"

#include "engine/physics/body_2d.h"
#include "engine/physics/collider_2d.h"
#include "minigames/raft/raft_game_controller.h"
#include "presentation/popups/popup_controller.h"
#include "presentation/tweens/tween_animator.h"
#include "presentation/widgets/screen_shake.h"

namespace minigames {
namespace {

using presentation::TweenAnimator;
using presentation::TweenData;

constexpr float BLINK_ALPHA = 0.42f;
constexpr float BLINK_TIME = 0.2f;
constexpr float SHAKE_DURATION = 0.2f;
constexpr float SHAKE_STRENGTH = 0.2f;

TweenData BlinkPreset(float alpha, bool cutsShort) {
  TweenData preset;
  preset.animName = alpha < 1 ? "FadeOut" : "FadeIn";
  preset.changeAlpha = true;
  preset.alpha = alpha;
  preset.duration = preset.initDuration = BLINK_TIME;
  preset.easeType = Ease::OutCirc;
  preset.doNotWaitForComplete = cutsShort;
  return preset;
}

}  // namespace

void RaftPlayer::Describe(Fields<RaftPlayer>& fields) {
  fields.Optional("currentHealth", &RaftPlayer::m_currentHealth);
  fields.Optional("maxHealth", &RaftPlayer::m_maxHealth);
}

void RaftPlayer::Enabled() {
  OnObstacleHit.Add(this, &RaftPlayer::DealDamage);
  OnObstacleHit.Add(this, &RaftPlayer::SetInvincibility);
  OnObstacleHit.Add(this, &RaftPlayer::PlayHitEffects);
  OnHealthChanged.Add(this, &RaftPlayer::ValidateHealth);
}

void RaftPlayer::Disabled() {
  // The events are static, so handlers left in them would outlive this raft.
  OnObstacleHit.RemoveAll(this);
  OnHealthChanged.Remove(this, &RaftPlayer::ValidateHealth);
}

void RaftPlayer::Started() {
  m_characterCollider = GetComponent<Collider2D>();
  m_moveTween = GetComponent<TweenAnimator>();
  Object& look = Owner().Child(0);
  m_invincibleTween = look.GetComponent<TweenAnimator>();
  if (!m_invincibleTween) m_invincibleTween = &look.AddComponent<TweenAnimator>();
  SetupInvincibleAnim();
}

void RaftPlayer::SetupInvincibleAnim() {
  // FADE_OUT and FADE_IN are positions in the preset list, so this one must be appended first, and
  // to an animator that has no presets yet.
  m_invincibleTween->AppendPreset(BlinkPreset(BLINK_ALPHA, false));
  m_invincibleTween->Preset(FADE_OUT).OnComplete.Add(this, &RaftPlayer::PlayFadeIn);
  // Only the fade in sets doNotWaitForComplete: Update can ask for it while a fade out is still
  // running.
  m_invincibleTween->AppendPreset(BlinkPreset(1, true));
  m_invincibleTween->Preset(FADE_IN).OnComplete.Add(this, &RaftPlayer::PlayFadeOut);
}

void RaftPlayer::Update() {
  if (m_isDead || RaftGameController::IsGamePaused()) return;
  // This counts up from 0 at the start too, so collisions cost nothing during the first 2 seconds
  // of play.
  m_currentInvincibleTime += Time::Delta();
  if (!IsInvincible() && !m_isVisible) {
    if (m_characterCollider) m_characterCollider->SetEnabled(true);
    m_isVisible = true;
    PlayFadeIn();
  }
  // The cache starts at 0, so the first update tells the listeners the starting health. Several
  // changes between two updates are told as one.
  if (m_currentHealth != m_cachedHealth) {
    OnHealthChanged.Raise(m_currentHealth);
    m_cachedHealth = m_currentHealth;
  }
}

void RaftPlayer::CollisionEntered(Collider2D& other) {
  const Ref<Body2D> body = other.AttachedBody();
  // An obstacle's collider may sit on a child object, so the tag is read from the owner of its
  // body where there is one.
  const Object& thing = body ? body->Owner() : other.Owner();
  if (thing.tag != OBSTACLE_TAG) return OnOtherHit.Raise();
  if (!IsInvincible()) OnObstacleHit.Raise();
}

void RaftPlayer::ApplyHealthChanges(int count) {
  if (count <= 0) {
    // The size of the count is ignored: -3 costs one heart just as -1 does, and the raft blinks
    // and shakes as after a collision.
    OnObstacleHit.Raise();
  } else {
    m_currentHealth += count;
  }
  m_currentHealth = std::clamp(m_currentHealth, 0, m_maxHealth);
}

void RaftPlayer::DealDamage() { m_currentHealth = std::max(m_currentHealth - 1, 0); }

void RaftPlayer::SetInvincibility() {
  if (m_characterCollider) m_characterCollider->SetEnabled(false);
  // Set before PlayFadeOut, which plays nothing unless the invincible time is running.
  m_currentInvincibleTime = 0;
  PlayFadeOut();
}

void RaftPlayer::PlayHitEffects() { presentation::ScreenShake::ShakeScreen(SHAKE_DURATION, SHAKE_STRENGTH); }

void RaftPlayer::ValidateHealth(int health) {
  if (health > 0) return;
  m_isDead = true;
  if (const auto game = RaftGameController::GetInstance()) game->Pause(false);
  presentation::PopupController::ShowPopupLose({}, {});
}

void RaftPlayer::PlayFadeOut() {
  m_isVisible = false;
  if (IsInvincible() && m_invincibleTween) m_invincibleTween->PerformTween(FADE_OUT);
}

void RaftPlayer::PlayFadeIn() {
  if (m_invincibleTween) m_invincibleTween->PerformTween(FADE_IN);
}

void RaftPlayer::MoveForwards() {
  if (m_moveTween) m_moveTween->PerformTween(MOVE_FORWARDS);
}

void RaftPlayer::PauseMoving() {
  if (m_moveTween) m_moveTween->PauseAnimations();
}

void RaftPlayer::UnpauseMoving() {
  if (m_moveTween) m_moveTween->UnpauseAnimations();
}

}  // namespace minigames
