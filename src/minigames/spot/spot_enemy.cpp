/*
 * Moves a walker across its floor, answers taps on it and flies its item to a target. SetupEnemy
 * has to come before BeginWalking, which sets the bounds and lets Update move the walker. At its
 * edge the walker wraps to the other side, until RunAndDisappear makes the next arrival its last.
 * A press on a carrier detaches the item and starts a coroutine that ends in OnItemRescued, while
 * other presses raise OnWrongClicked.
 */
#include "minigames/spot/spot_enemy.h"

#include "core/sound/sound_interface.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/rig/bone_pin.h"
#include "engine/rig/rig_renderer.h"
#include "engine/tween/tween.h"
#include "minigames/frame/minigame_base.h"
#include "presentation/helpers/bezier.h"
#include "presentation/widgets/screen_shake.h"

namespace minigames {

using core::MinigameSounds;
using core::SoundInterface;

void SpotEnemy::Describe(Fields<SpotEnemy>& fields) {
  fields.Required("skeleton", &SpotEnemy::m_skeleton);
  fields.Required("boneFollowSR", &SpotEnemy::m_boneFollowSR);
  fields.Required("follower", &SpotEnemy::m_follower);
  fields.Optional("healthLostOnWrongClick", &SpotEnemy::m_healthLostOnWrongClick);
  fields.Optional("correctSound", &SpotEnemy::m_correctSound);
  fields.Optional("wrongSound", &SpotEnemy::m_wrongSound);
  fields.Required("leftHandBoneName", &SpotEnemy::m_leftHandBoneName);
  fields.Required("rightHandBoneName", &SpotEnemy::m_rightHandBoneName);
  fields.Required("walkLeftAnim", &SpotEnemy::m_walkLeftAnim);
  fields.Required("walkRightAnim", &SpotEnemy::m_walkRightAnim);
  fields.Required("incorrectClickAnim", &SpotEnemy::m_incorrectClickAnim);
  fields.Required("correctClickAnim", &SpotEnemy::m_correctClickAnim);
  fields.Required("waitingAnim", &SpotEnemy::m_waitingAnim);
}

void SpotEnemy::Created() { m_colliderComponent = GetComponentInChildren<Collider2D>(Search::All); }

Ref<Collider2D> SpotEnemy::Collider() const {
  // Searches afresh when the cached reference is empty, for instance if asked before Created has
  // run.
  return m_colliderComponent ? m_colliderComponent : GetComponentInChildren<Collider2D>(Search::All);
}

void SpotEnemy::SetInputEnabled(bool isEnabled) {
  // The wish is stored even during a pause, when the collider itself stays off, so that SetPaused
  // can bring it back later.
  m_isInputEnabled = isEnabled;
  if (const Ref<Collider2D> area = Collider()) area->SetEnabled(isEnabled && !m_isPaused);
}

void SpotEnemy::SetPaused(bool isPaused) {
  m_isPaused = isPaused;
  m_skeleton->timeScale = isPaused ? 0 : 1;
  SetInputEnabled(m_isInputEnabled);
}

void SpotEnemy::SetupEnemy(SpotCorrectEnemyWalkDirection walkDirection, float currentSpacing, float moveVelocity,
                           Picture holdingHandSprite, bool isCorrect, Vec3 throwTargetLocation) {
  m_currentDir = walkDirection;
  m_isCorrectEnemy = isCorrect;
  m_targetMoveVel = m_moveVel = moveVelocity;
  Object& body = m_skeleton->Owner();
  // A spacing of 1.415 halves the body's scale. The factor multiplies the scale already there, so
  // a second call would shrink or grow the body again.
  body.SetLocalScale(body.LocalScale() * (currentSpacing / UNIT_SPACING));
  m_boneFollowSR->picture = std::move(holdingHandSprite);
  m_throwTargetPosition = throwTargetLocation;
  // Slightly different animation speeds keep a row of walkers from stepping in unison.
  m_skeleton->timeScale = Random::Game().Range(MIN_TIME_SCALE, MAX_TIME_SCALE);
  PlayAnim(m_waitingAnim, true, false);
}

void SpotEnemy::BeginWalking(Vec3 targetLeftBounds, Vec3 targetRightBounds) {
  // Bounds of -5 and 5 become -6 and 6, so the wrap happens outside the span that the caller gave.
  m_leftBounds = targetLeftBounds - Vec3(BOUNDS_MARGIN, 0, 0);
  m_rightBounds = targetRightBounds + Vec3(BOUNDS_MARGIN, 0, 0);
  SetupWalkingDirection();
  m_isBegin = true;
}

void SpotEnemy::SetupWalkingDirection() {
  const bool isRight = m_currentDir == SpotCorrectEnemyWalkDirection::Right;
  m_targetPos = isRight ? m_rightBounds : m_leftBounds;
  PlayAnim(isRight ? m_walkRightAnim : m_walkLeftAnim, true, false);
  // The item is held in the hand in front, which is the left one when walking to the right.
  ChangeHoldingHand(isRight ? m_leftHandBoneName : m_rightHandBoneName);
}

void SpotEnemy::ChangeHoldingHand(const std::string& targetBone) {
  if (m_follower && m_follower->Bone() != targetBone) m_follower->SetBone(targetBone);
}

void SpotEnemy::PlayAnim(const std::string& animName, bool loop, bool isWalking) {
  // A loop starts at once but leaves a waiting one-shot routine alive, and that routine's callback
  // can still replace the loop later.
  if (loop) {
    m_skeleton->Tracks().Play(0, animName, true);
    return;
  }
  // Ends the wait of an earlier one-shot, whose callback would otherwise cut into the new
  // animation.
  m_animationRoutine.Stop();
  std::function<void()> callback = isWalking ? std::function<void()>([this] { SetupWalkingDirection(); })
                                             : std::function<void()>([this] { PlayAnim(m_waitingAnim, true, false); });
  m_animationRoutine = StartRoutine(PlayAnimCallback(animName, std::move(callback)));
  if (isWalking) m_moveVel = m_targetMoveVel;
}

// Both arguments are taken by value because the coroutine outlives the call that started it.
Routine SpotEnemy::PlayAnimCallback(std::string animName, std::function<void()> callback) {
  m_skeleton->Tracks().Play(0, animName, false);
  co_await Seconds(m_skeleton->DurationOf(animName));
  callback();
}

void SpotEnemy::Update() {
  if (!m_isBegin) return;
  if (const Ref<MinigameBase> game = MinigameBase::Instance(); game && game->IsPaused()) return;
  Vec3 position = Owner().Position();
  const float step = m_moveVel * Time::Delta();
  // The step is clamped to the target: from 5.9 towards 6 a step of 0.3 ends at exactly 6, which
  // the tolerance check below then sees as an arrival.
  position.x = position.x < m_targetPos.x ? std::min(position.x + step, m_targetPos.x)
                                          : std::max(position.x - step, m_targetPos.x);
  Owner().SetPosition(position);
  if (std::abs(position.x - m_targetPos.x) >= TOLERANCE) return;
  if (m_shouldAppearAgain) return AppearOnOppositeSide();
  // Raised before the destruction, while the walker can still be used by its listeners.
  OnSideReached.Raise();
  Owner().Destroy();
}

void SpotEnemy::AppearOnOppositeSide() {
  Vec3 position = Owner().Position();
  // Only the position changes. A walker heading left jumps from -6 to 6 and keeps its direction
  // and target, so it crosses the same floor again.
  position.x = m_currentDir == SpotCorrectEnemyWalkDirection::Left ? m_rightBounds.x : m_leftBounds.x;
  Owner().SetPosition(position);
}

float SpotEnemy::GetDistanceFromTargetSqr() const {
  // The distance stays squared, so compare it only with other squared distances.
  const Vec3 offset = Owner().Position() - m_targetPos;
  return glm::dot(offset, offset);
}

void SpotEnemy::Pressed(const Pointer& /*pointer*/) {
  if (!m_isBegin) return;
  const Vec3 position = Owner().Position();
  if (m_isCorrectEnemy) {
    PlayAnim(m_correctClickAnim, false, true);
    // Cleared before the event, so listeners already see a walker without a target,
    // DisableInputIfIncorrect applies to it, and a further press takes the wrong branch.
    m_isCorrectEnemy = false;
    OnCorrectClicked.Raise(position);
    DropHoldingObject();
    SoundInterface::PlaySoundOneShot(MinigameSounds::PlayhouseClickCorrect);
    SoundInterface::PlaySoundOneShot(m_correctSound);
  } else {
    PlayAnim(m_incorrectClickAnim, false, true);
    presentation::ScreenShake::ShakeScreen(SHAKE_DURATION, SHAKE_STRENGTH);
    SoundInterface::PlaySoundOneShot(m_wrongSound);
    SoundInterface::PlaySoundOneShot(MinigameSounds::PlayhouseItemClickWrong);
    OnWrongClicked.Raise(-m_healthLostOnWrongClick, position);
  }
}

void SpotEnemy::DisableInputIfIncorrect() {
  if (!m_isCorrectEnemy) SetInputEnabled(false);
}

void SpotEnemy::DisableInputAndPause() {
  // Must come before PlayAnim, since starting a loop does not stop a pending one-shot, whose
  // callback would put the walk back over the waiting animation.
  m_animationRoutine.Stop();
  PlayAnim(m_waitingAnim, true, false);
  SetInputEnabled(false);
  m_isBegin = false;
}

void SpotEnemy::EnableInput() {
  // A walker that was told to run off stays out of reach, even when input is enabled for the
  // others.
  if (m_shouldAppearAgain) SetInputEnabled(true);
}

void SpotEnemy::RunAndDisappear() {
  SetInputEnabled(false);
  // Makes Update raise OnSideReached and destroy the walker at the edge instead of wrapping it.
  m_shouldAppearAgain = false;
  m_moveVel *= RUN_OFF_SPEEDUP;
}

Picture SpotEnemy::HoldingSprite() const { return m_boneFollowSR ? m_boneFollowSR->picture : Picture(); }

void SpotEnemy::DropHoldingObject() {
  if (m_isDropped) return;
  m_isDropped = true;
  // Taken out of the hierarchy so that the hand no longer carries the item along; from here on
  // Destroyed has to remove it.
  m_boneFollowSR->Owner().SetParent(nullptr);
  m_boneFollowSR->sortingOrder = DROPPED_SORTING_ORDER;
  StartRoutine(SendItemToTargetPlace());
}

Routine SpotEnemy::SendItemToTargetPlace() {
  const Ref<Object> item = m_boneFollowSR->Owner();
  const float z = item->Position().z;
  Tween::Move(item, {0, 0, z}, SHOW_DURATION).Ease(Ease::OutQuart);
  Tween::Scale(item, item->LocalScale() * SHOW_SCALE, SHOW_DURATION).Ease(Ease::OutQuart);
  Tween::Rotate(item, Vec3(0), SHOW_DURATION).Ease(Ease::OutQuart);
  // A press anywhere, the next carrier's tap among them, cuts the show short where the item stands.
  for (float elapsed = 0; elapsed <= SHOW_DURATION; elapsed += Time::Delta()) {
    // The wait comes before the check, so the press that dropped the item is at least a frame old
    // when input is read.
    co_await NextFrame();
    if (!Input::WasPointerPressed()) continue;
    Tween::Cancel(item);
    break;
  }

  Random& random = Random::Game();
  // The swing is 2 to 4 units, to the left or right with equal chance.
  const float swing = random.Range(CURVE_MIN_SWING, CURVE_MAX_SWING) * (random.Range(0, 2) == 0 ? -1.0f : 1.0f);
  const Vec2 start = item->Position();
  const Vec2 target = m_throwTargetPosition;
  // The two control points lean to opposite sides, which bends the path into an S. From x 0 to x
  // 10 with a swing of 3 they lie at 3 + 3 = 6 and 6 - 3 = 3.
  const Vec2 first = Lerp(start, target, FIRST_CONTROL_POINT) + Vec2(swing, 0);
  const Vec2 second = Lerp(start, target, SECOND_CONTROL_POINT) - Vec2(swing, 0);
  for (const Ref<ParticleEmitter>& particles : item->GetComponentsInChildren<ParticleEmitter>()) particles->Play();
  // Read after the show, so a show that was cut short shrinks from the scale it had reached.
  const Vec3 startScale = item->LocalScale();

  float time = 0;
  float speed = 1;
  while (time < CURVE_LENGTH) {
    co_await NextFrame();
    // Speed starts at 1 and gains 0.5 a second, so the 0.7 of curve time passes in about 0.61
    // seconds.
    time += Time::Delta() * speed;
    speed += Time::Delta() * CURVE_ACCELERATION;
    // The last frame usually overshoots; the clamp turns 0.72 / 0.7 into 1, so the item ends
    // exactly on the target at scale zero.
    const float share = std::clamp(time / CURVE_LENGTH, 0.0f, 1.0f);
    const Vec2 point = presentation::Bezier::EvaluateCubic(start, first, second, target, share);
    item->SetPosition({point, item->Position().z});
    item->SetLocalScale(Lerp(startScale, Vec3(0), share));
  }
  SoundInterface::PlaySoundOneShot(MinigameSounds::PlayhouseCollectUI);
  OnItemRescued.Raise();
}

void SpotEnemy::Destroyed() {
  // A dropped item is no longer a child of the walker and would outlast it, shrunk to nothing at
  // the end of its flight.
  if (m_isDropped && m_boneFollowSR) m_boneFollowSR->Owner().Destroy();
}

}  // namespace minigames
