/*
 * Holds what all pickups share: contacts settle or collect them, Collect records where the flight
 * starts, and FlyToTarget carries it out. STATE_COLLECTED is only set here; acting on it is left
 * to the subclass.
 */
#include "world/rewards/reward.h"

#include "core/input/ground.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "world/character/character.h"

namespace world {
namespace {

constexpr float MAX_VELOCITY = 30;

}  // namespace

void Reward::Created() {
  m_col = GetComponent<Collider>();
  m_rb = GetComponent<Body>();
}

void Reward::Update() {
  if (m_state == RewardState::STATE_COLLECTING) FlyToTarget();
}

void Reward::CollisionEntered(Collider& other) {
  if (other.GetComponent<RewardCollector>()) {
    Settle();
    Collect();
  } else if (other.GetComponent<core::Ground>() && !m_isCollected) {
    // Skipped once collected, since going back to idle would break off the flight.
    Settle();
    SetToIdle();
  }
}

void Reward::TriggerEntered(Collider& other) {
  if (m_isCollected || !other.GetComponent<RewardCollector>()) return;
  ReportThatIsBeingCollected();
  Collect();
}

void Reward::ReportThatIsBeingCollected() {
  // Set before the event, so a handler that calls Collect does not cause a second report.
  m_wasReported = true;
  OnCollect.Raise();
}

void Reward::Collect() {
  m_isCollected = true;
  m_flyStartPos = Owner().Position();
  m_flyStartScale = Owner().LocalScale();
  // No further contacts during the flight.
  if (m_col) m_col->SetEnabled(false);
  m_state = RewardState::STATE_COLLECTING;
}

void Reward::FlyToTarget() {
  m_flyTimer += Time::Delta();
  const bool hasArrived = m_flyTimer >= FLIGHT_DURATION - Time::TOLERANCE;
  // Exactly 1 on arrival, so the last frame lands on the target at scale zero.
  const float share = hasArrived ? 1 : m_flyTimer / FLIGHT_DURATION;
  Owner().SetPosition(Lerp(m_flyStartPos, FlyTargetPosition(), share));
  Owner().SetLocalScale(Lerp(m_flyStartScale, Vec3(0), share));
  if (!hasArrived) return;
  m_flyTimer = 0;
  m_state = RewardState::STATE_COLLECTED;
}

void Reward::Settle() {
  if (m_col) m_col->SetTrigger(true);
  if (!m_rb) return;
  // A trigger no longer rests on the ground, so gravity has to go as well.
  m_rb->usesGravity = false;
  m_rb->velocity = Vec3(0);
}

void Reward::ChaseCharacter(float maxDistanceSqr) {
  const Ref<Object> character = Character::Transform();
  if (!character) return;
  const Vec3 position = Owner().Position();
  // With a limit of 3000, a squared distance of 1500 gives 15 units a second, and 3000 or more
  // gives none.
  const float speed = MAX_VELOCITY * (1 - Clamp01(SquaredLength(character->Position() - position) / maxDistanceSqr));
  Owner().SetPosition(MoveTowards(position, character->Position(), speed * Time::Delta()));
}

}  // namespace world
