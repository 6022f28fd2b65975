/*
 * Runs the raccoon as a state machine that Update steps once a frame. Idling, strolling and
 * chasing advance there, while surprise, attack and damage have no case in Update and last until
 * an animation callback moves the state on. Area events set m_spottedChar, which drives the chase;
 * a separate search routine sets m_threat, the creature that a tap sends to attack. Initialize has
 * to run before SetToWaiting, since it finds the animations and records the size to grow back to.
 */
#include "tutorial/tutorial_enemy.h"

#include "core/foundation/yielder.h"
#include "core/scene_flow/tutorial_funnel.h"
#include "core/sound/sound_interface.h"
#include "engine/base/random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "tutorial/tutorial_active_area.h"
#include "tutorial/tutorial_bomb.h"
#include "tutorial/tutorial_character.h"
#include "world/fights/enemy_animations.h"
#include "world/throwing/projectile.h"

namespace tutorial {
namespace {

using core::ActionSounds;
using core::SoundInterface;
using enum world::EnemyState;

}  // namespace

void TutorialEnemy::Describe(Fields<TutorialEnemy>& fields) {
  fields.Optional("bombPrefab", &TutorialEnemy::bombPrefab);
  fields.Optional("disappearParticlesPrefab", &TutorialEnemy::disappearParticlesPrefab);
  fields.Optional("ENEMY_HEALTH", &TutorialEnemy::ENEMY_HEALTH);
  fields.Optional("threatRadius", &TutorialEnemy::m_threatRadius);
  fields.Optional("threatSearchRate", &TutorialEnemy::m_threatSearchRate);
  fields.Optional("wall", &TutorialEnemy::wall);
}

void TutorialEnemy::Initialize() {
  m_startScale = Owner().LocalScale();
  m_animations = GetComponentInChildren<world::EnemyAnimations>();
  m_col = GetComponent<CapsuleCollider>();
  Owner().SetLocalScale(0);
  m_animations->Initialize();
  m_state = DISABLED;
  m_health = ENEMY_HEALTH;
}

void TutorialEnemy::SetToWaiting(TutorialActiveArea& activeArea) {
  m_animations->PlayIdle();
  m_activeArea = activeArea;
  // Old handlers go first, so a second call leaves one handler on each event and not two.
  activeArea.OnCharacterEnteredArea.RemoveAll(this);
  activeArea.OnCharacterExitedArea.RemoveAll(this);
  activeArea.OnCharacterEnteredArea.Add(this, &TutorialEnemy::OnCharEnteredArea);
  activeArea.OnCharacterExitedArea.Add(this, &TutorialEnemy::OnCharExitedArea);
  activeArea.Play();
  Owner().SetLocalScale(0);
  Tween::Scale(this, m_startScale, APPEAR_DURATION);
  StartRoutine(CheckIfCharIsWithinRadius());
  SetToIdle();
}

// Once a search period, whether the creature is near enough to be thrown at.
Routine TutorialEnemy::CheckIfCharIsWithinRadius() {
  const Layer enemyLayer = Layer::Named("Enemy");
  while (true) {
    // Cleared only as a search starts: at the default rate of 1, a tap can still find a creature
    // that walked out of the radius up to a second ago.
    m_threat = nullptr;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(Position(), m_threatRadius)) {
      if (const Ref<TutorialCharacter> character = collider->GetComponent<TutorialCharacter>()) {
        m_threatInRadius = true;
        m_threat = character;
        Owner().SetLayer(enemyLayer);
      }
    }
    co_await core::Yielder::Wait(m_threatSearchRate);
    m_threatInRadius = false;
    Owner().SetLayer(enemyLayer);
  }
}

void TutorialEnemy::OnCharEnteredArea(TutorialCharacter& character) { m_spottedChar = character; }

void TutorialEnemy::Clicked(const Pointer&) {
  if (IsDefeated()) return;
  OnClicked.Raise();
  if (m_threat) m_threat->Attack(*this);
}

void TutorialEnemy::Update() {
  switch (m_state) {
    case IDLE:
      if ((m_timer -= Time::Delta()) < 0) ToPatrol();
      return;
    case PATROLLING:
      return Patrol();
    case SEEKING_CHAR:
      return Seek();
    case DEFEATED:
      return RunDownDefeat();
    case DISAPPEARING:
      if (!std::exchange(m_isDisappearing, true)) Disappear();
      return;
    default:
      return;
  }
}

// False without a spotted creature, so a caller that gets true can use m_spottedChar without a
// check of its own, as Push does.
bool TutorialEnemy::IsCharWithin(float distance) const {
  return m_spottedChar && glm::distance(m_spottedChar->Position(), Position()) < distance;
}

bool TutorialEnemy::IsCharInApproachRange() const { return IsCharWithin(m_animations->meleeApproachRange); }

// Only the yaw counts: with the raccoon turned to 90 degrees, a local 30 gives the direction at
// 120, while a global 30 stays at 30.
Vec3 TutorialEnemy::DirDromAngle(float degrees, bool isGlobal) const {
  return FromEuler({0, isGlobal ? degrees : degrees + Owner().Euler().y, 0}) * FORWARD;
}

void TutorialEnemy::SetToIdle() {
  m_timer = IDLE_DURATION;
  m_animations->PlayIdle();
  m_state = IDLE;
}

void TutorialEnemy::ToPatrol() {
  if (!m_activeArea) return SetToIdle();
  const Vec3 direction = DirDromAngle(Random::Game().Range(0.0f, 360.0f), false);
  const float radius = m_activeArea->Radius();
  // Measured from the area's centre, not from the raccoon: with a radius of 10 the point lies 1 to
  // 10 units out.
  m_targetPos = m_activeArea->Position() + direction * Random::Game().Range(NEAREST_PATROL * radius, radius);
  m_speed = m_animations->walkSpeed;
  m_animations->PlayWalk(FacingDirection());
  m_state = PATROLLING;
}

void TutorialEnemy::Patrol() {
  if (m_spottedChar) {
    m_targetPos = m_spottedChar->Position();
    m_animations->PlaySurprise(Bind(this, &TutorialEnemy::StartSeekingCharacter));
    m_state = SPOTTED_CHAR;
    return;
  }
  if (glm::distance(Position(), m_targetPos) < ERR) SetToIdle();
  Move();
}

void TutorialEnemy::Move() {
  const Vec3 from = Position();
  Slide();
  // The limit is squared, so a step of about 0.032 units or less counts as blocked. A blocked
  // chase also ends in idling, and the next patrol spots the creature again if it is still in the
  // area.
  if (SquaredLength(Position() - from) <= WALK_THRESH) SetToIdle();
}

void TutorialEnemy::Slide() {
  Vec3 newPos = MoveTowards(Position(), m_targetPos, m_speed * Time::Delta());
  if (m_col) m_slider.HandleCollisions(Owner(), m_targetPos, m_col->Center(), m_col->Radius(), wall, newPos);
  Owner().SetPosition(newPos);
}

void TutorialEnemy::StartSeekingCharacter() {
  if (!m_spottedChar) return SetToIdle();
  m_speed = m_animations->runSpeed;
  m_animations->PlayRun(FacingDirection());
  m_state = SEEKING_CHAR;
}

void TutorialEnemy::Seek() {
  if (!m_spottedChar) return SetToIdle();
  m_targetPos = m_spottedChar->Position();
  m_animations->PlayRun(FacingDirection());
  IsCharInApproachRange() ? StartAttack() : Move();
}

void TutorialEnemy::StartAttack() {
  m_animations->Attack(FacingDirection(), Bind(this, &TutorialEnemy::AttackFinished), Bind(this, &TutorialEnemy::Push));
  m_state = ATTACKING;
}

void TutorialEnemy::Push() {
  // The range is tested at the shove itself, because the creature may have moved since the attack
  // began; at 10 units or more it is not pushed.
  if (!IsCharInAttackRange()) return;
  SoundInterface::PlaySoundOneShot(ActionSounds::EnemyHitCharacter, Owner());
  m_spottedChar->GetPushed(FacingDirection(), PUSH_STRENGTH);
}

void TutorialEnemy::AttackFinished() {
  if (!m_spottedChar) return ToPatrol();
  m_targetPos = m_spottedChar->Position();
  StartSeekingCharacter();
}

void TutorialEnemy::TriggerEntered(Collider& other) {
  if (other.GetComponent<world::Projectile>()) TakeHit(other.ClosestPoint(Position()));
}

// Despite its name, fromDir is used as a point: it becomes the target, so FacingDirection turns
// toward the hit.
void TutorialEnemy::TakeHit(Vec3 fromDir) {
  if (IsDefeated()) return;
  // Health falls at once, so after the last hit further hits and taps are ignored, though
  // OnDefeated waits for the surprise to end. With ENEMY_HEALTH at 2, the first hit leaves 1 and
  // leads back to a patrol, and the second leaves 0.
  --m_health;
  m_targetPos = fromDir;
  m_state = TAKE_DAMAGE;
  m_animations->PlaySurprise(Bind(this, &TutorialEnemy::RegainConsciousness));
}

void TutorialEnemy::RegainConsciousness() {
  if (!IsDefeated()) return ToPatrol();
  core::TutorialFunnel::Track("11_RacoonDefeated");
  OnDefeated.Raise();
  // The state is still TAKE_DAMAGE here, so Update moves nothing while the raccoon disappears.
  Disappear();
}

void TutorialEnemy::Disappear() {
  SoundInterface::PlaySoundOneShot(ActionSounds::EnemyDisappearRaccoon);
  StartRoutine(DestroyAfter(m_animations->Disappear()));
}

Routine TutorialEnemy::DestroyAfter(float seconds) {
  co_await core::Yielder::Wait(seconds);
  DestroyAndSpawnBomb();
}

void TutorialEnemy::DestroyAndSpawnBomb() {
  // The bomb takes its place from the raccoon's position, so it is spawned before the owner is
  // destroyed.
  SpawnBomb();
  Owner().Destroy();
}

void TutorialEnemy::SpawnBomb() {
  if (!bombPrefab) return;
  bombPrefab.Instantiate({.position = Position() + UP * BOMB_HEIGHT, .rotation = Quat(1, 0, 0, 0)})->Initialize();
}

// No operation leads here: a defeat runs from the end of the hit's surprise.
void TutorialEnemy::RunDownDefeat() {
  Slide();
  if ((m_timer -= Time::Delta()) >= 0) return;
  SoundInterface::PlaySoundOneShot(ActionSounds::EnemyDisappearRaccoon);
  ParticleEmitter::PlayOnce(disappearParticlesPrefab, {.position = Position()});
  m_timer = 0;
  m_startScale = Owner().LocalScale();
  m_state = DISAPPEARING;
}

}  // namespace tutorial
