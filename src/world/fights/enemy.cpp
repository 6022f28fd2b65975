/*
 * Drives an enemy through states that Update steps: it idles and patrols by turns around its
 * guarded sphere, or its starting point, until the creature enters that sphere. Surprise, chase
 * and attack follow. Surprise, attack and the daze after a hit are ended by animation callbacks,
 * so Update does nothing in those states. The hit that uses up the health leads, after its daze,
 * to OnDefeated, then to the disappearance, OnDisappear and the destruction of the object.
 */
#include "world/fights/enemy.h"

#include "core/camera/camera_controller.h"
#include "core/foundation/config.h"
#include "core/foundation/yielder.h"
#include "core/sound/sound_interface.h"
#include "engine/base/random.h"
#include "world/activities/activity.h"
#include "world/activities/activity_manager.h"
#include "world/character/character.h"
#include "world/fights/defendable.h"
#include "world/fights/enemy_animations.h"
#include "world/gifts/island_bomb.h"
#include "world/throwing/projectile.h"

namespace world {
namespace {

using core::Config;

constexpr float IDLE_DURATION = 1;
constexpr float IDLE_SPREAD = 0.2f;
/// Near enough to a patrol point.
constexpr float ERR = 0.1f;
/// A squared step this short means that it is stuck.
constexpr float WALK_THRESH = 0.001f;
constexpr float PROBE_RADIUS = 1;
constexpr float UNGUARDED_PATROL_RADIUS = 7;
constexpr float ENEMY_MELEE_ATTACK_RANGE = 10;
constexpr float PUSH_STRENGTH = 7;
constexpr float BOMB_HEIGHT = 0.5f;
constexpr std::string_view BOMB_LOCATION = "Rewards/BombReward";

}  // namespace

void Enemy::Describe(Fields<Enemy>& fields) { fields.Optional("disappearSound", &Enemy::m_disappearSound); }

void Enemy::Initialize() {
  m_initialPos = Position();
  m_slider.radius = PROBE_RADIUS;
  m_animations = GetComponentInChildren<EnemyAnimations>();
  m_animations->Initialize();
  m_animations->PlayIdle();
  m_defendable = GetComponentInChildren<Defendable>();
  // Moved up to the enemy's parent so that the guarded area stays in place while the enemy walks.
  // It no longer goes away with the enemy, which is why RegainConsciousness destroys it.
  if (m_defendable) m_defendable->Owner().SetParent(Owner().Parent());
  m_state = EnemyState::DISABLED;
  m_health = ENEMY_HEALTH;
  m_isActive = true;
  Owner().SetActive(false);
}

void Enemy::SetToWaiting() {
  if (IsDefeated()) return;
  Owner().SetActive(true);
  if (m_defendable) {
    // Removed before they are added, so that repeated calls leave one subscription of each kind.
    m_defendable->OnCharEntered.RemoveAll(this);
    m_defendable->OnCharExited.RemoveAll(this);
    m_defendable->OnCharEntered.Add(this, &Enemy::Defendable_OnCharEntered);
    m_defendable->OnCharExited.Add(this, &Enemy::Defendable_OnCharExited);
  }
  ToIdle();
}

void Enemy::SetDefendable(Ref<Defendable> defendable) {
  // A null argument keeps the current area. The new one is listened to only from the next
  // SetToWaiting.
  if (!defendable) return;
  m_defendable = defendable;
  m_targetPos = defendable->Position();
}

void Enemy::Update() {
  if (!m_isActive) return;
  switch (m_state) {
    case EnemyState::IDLE:
      if ((m_timer -= Time::Delta()) < 0) ToPatrol();
      break;
    case EnemyState::PATROLLING:
      return Patrol();
    case EnemyState::SEEKING_CHAR:
      return Seek();
    case EnemyState::DISAPPEARING:
      StartRoutine(Disappear());
      break;
    default:
      break;
  }
}

bool Enemy::IsOwnFightInProgress() const {
  const Ref<ActivityManager> manager = ActivityManager::Instance();
  // The fight is looked up on the direct parent, so an enemy has to sit right below its activity.
  return manager && manager->IsActivityInProgress(Owner().Parent()->GetComponent<Activity>());
}

bool Enemy::IsAnotherActivityInProgress() const {
  const Ref<ActivityManager> manager = ActivityManager::Instance();
  return manager && manager->IsAnyActivityInProgress() && !IsOwnFightInProgress();
}

// False while no creature is spotted, which lets Push use m_spottedChar without a check of its
// own.
bool Enemy::IsCharWithin(float distance) const {
  return m_spottedChar && glm::distance(m_spottedChar->Position(), Position()) < distance;
}

bool Enemy::IsCharInApproachRange() const { return IsCharWithin(m_animations->meleeApproachRange); }

bool Enemy::IsCharInAttackRange() const { return IsCharWithin(ENEMY_MELEE_ATTACK_RANGE); }

Vec3 Enemy::DirDromAngle(float degrees, bool isGlobal) const {
  // A local angle is added to the enemy's own heading: 45 degrees for an enemy turned to 90 gives
  // a world direction of 135.
  return FromEuler({0, isGlobal ? degrees : degrees + Owner().Euler().y, 0}) * FORWARD;
}

Vec3 Enemy::RandomDirection() const { return DirDromAngle(Random::Game().Range(0.0f, 360.0f), false); }

void Enemy::Defendable_OnCharEntered(Character& character) {
  if (IsDefeated() || IsAnotherActivityInProgress()) return;
  m_spottedChar = character;
  m_targetPos = character.Position();
  m_animations->PlaySurprise(Bind(this, &Enemy::StartSeekingCharacter));
  m_state = EnemyState::SPOTTED_CHAR;
}

void Enemy::ToIdle() {
  // Between 0.8 and 1.2 seconds, so enemies that start together drift out of step.
  m_timer = IDLE_DURATION * Random::Game().Range(1 - IDLE_SPREAD, 1 + IDLE_SPREAD);
  m_animations->PlayIdle();
  m_state = EnemyState::IDLE;
}

void Enemy::ToPatrol() {
  const Vec3 direction = RandomDirection();
  const Vec3 center = m_defendable ? m_defendable->Position() : m_initialPos;
  const float radius = m_defendable ? m_defendable->Radius() : UNGUARDED_PATROL_RADIUS;
  // Picks a point in the outer half of the area: with a radius of 7, between 3.5 and 7 from the
  // centre.
  m_targetPos = center + direction * Random::Game().Range(radius / 2, radius);
  m_speed = m_animations->walkSpeed;
  m_animations->PlayWalk(FacingDirection());
  m_state = EnemyState::PATROLLING;
}

void Enemy::Patrol() {
  // A hit sends the enemy back to patrolling with the creature still remembered; this takes up the
  // chase again if its own fight is on.
  if (m_spottedChar && IsOwnFightInProgress()) return Defendable_OnCharEntered(*m_spottedChar);
  if (glm::distance(Position(), m_targetPos) < ERR) ToIdle();
  Move();
}

void Enemy::StartSeekingCharacter() {
  if (!m_spottedChar) return ToIdle();
  m_speed = m_animations->runSpeed;
  m_animations->PlayRun(FacingDirection());
  m_state = EnemyState::SEEKING_CHAR;
}

void Enemy::Seek() {
  if (!m_spottedChar || IsAnotherActivityInProgress()) return ToIdle();
  m_targetPos = m_spottedChar->Position();
  m_animations->PlayRun(FacingDirection());
  IsCharInApproachRange() ? StartAttack() : Move();
}

void Enemy::Move() {
  // An exact comparison works here because m_speed is a plain copy of either speed.
  const bool isRunning = m_speed == m_animations->runSpeed;
  core::SoundInterface::PlayFootStepByIsland(
      isRunning ? Config::WUFFET_RUN_AUDIO_PITCH : Config::WUFFET_WALK_AUDIO_PITCH, Owner());
  const Vec3 from = Position();
  Owner().SetPosition(m_slider.Step(Owner(), m_targetPos, m_speed * Time::Delta()));
  // Compares the distance really covered, after the slider has had its say: 0.03 units give 0.0009
  // and end the walk or chase, 0.04 give 0.0016 and do not.
  if (SquaredLength(Position() - from) <= WALK_THRESH) ToIdle();
}

void Enemy::StartAttack() {
  m_animations->Attack(FacingDirection(), Bind(this, &Enemy::AttackFinished), Bind(this, &Enemy::Push));
  m_state = EnemyState::ATTACKING;
}

void Enemy::Push() {
  // The distance is measured again when the blow lands, so a creature that has got 10 units away
  // by then is spared.
  if (IsCharInAttackRange()) m_spottedChar->GetPushed(FacingDirection(), PUSH_STRENGTH);
}

void Enemy::AttackFinished() {
  if (!m_spottedChar) return ToPatrol();
  m_targetPos = m_spottedChar->Position();
  StartSeekingCharacter();
}

void Enemy::TriggerEntered(Collider& other) {
  // A defeated enemy takes no more hits, which keeps a late projectile from restarting the daze
  // and raising OnDefeated twice.
  if (!IsDefeated() && other.GetComponent<Projectile>()) TakeHit(other.ClosestPoint(Position()));
}

void Enemy::TakeHit(Vec3 fromDir) {
  OnHitByProjectile.Raise(*this);
  m_state = EnemyState::TAKE_DAMAGE;
  // Despite its name, fromDir is a point: the place on the projectile's collider nearest to the
  // enemy.
  m_targetPos = fromDir;
  --m_health;
  m_animations->PlaySurprise(Bind(this, &Enemy::RegainConsciousness));
}

void Enemy::RegainConsciousness() {
  // Defeat is acted on here rather than in TakeHit, so the last hit still plays its surprise
  // animation to the end.
  if (!IsDefeated()) return ToPatrol();
  m_animations->PlayRun(RandomDirection());
  m_state = EnemyState::DISAPPEARING;
  if (m_defendable) m_defendable->Owner().Destroy();
  OnDefeated.Raise(*this);
}

Routine Enemy::Disappear() {
  // Update starts this routine from the DISAPPEARING state; clearing the flag keeps the next frame
  // from starting another.
  m_isActive = false;
  core::SoundInterface::PlaySoundOneShot(m_disappearSound);
  co_await core::Yielder::Wait(m_animations->Disappear());
  // Raised before the object is destroyed, since SpawnBomb still reads its position.
  OnDisappear.Raise();
  Owner().Destroy();
}

void Enemy::SpawnBombOnDisappear(Callback onBombCollected) {
  core::CameraController::Instance()->FocusOnTarget(Owner(), false, ENDLESS, core::ZoomFactors::Medium, true);
  // Drops all earlier listeners, so calling this again does not spawn two bombs; anyone else who
  // wants the event has to subscribe afterwards.
  OnDisappear.Clear();
  OnDisappear.Add(this, [this, onBombCollected] { SpawnBomb(onBombCollected); });
}

void Enemy::SpawnBomb(Callback onBombCollected) const {
  const Vec3 point = Position() + UP * BOMB_HEIGHT;
  Template<IslandBomb>::Find(BOMB_LOCATION).InstantiateAt(point)->InitializeBomb(std::move(onBombCollected), point);
}

}  // namespace world
