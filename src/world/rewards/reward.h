#pragma once

#include "engine/physics/contact_handlers.h"
#include "world/common.h"

namespace engine {
class Body;
}

namespace world {

enum class RewardState { STATE_SPAWNING, STATE_IDLE, STATE_COLLECTING, STATE_COLLECTED };

/// Something to pick up. It settles on the ground, is collected by the creature's touch, and then flies, shrinking, to
/// a target. A subclass's hooks call these.
class Reward : public Component, public CollisionHandler, public TriggerHandler {
 public:
  Event<> OnCollect;

  virtual void Collect();
  /// One frame of the flight.
  virtual void FlyToTarget();
  void SetToIdle() { m_state = RewardState::STATE_IDLE; }
  void ReportThatIsBeingCollected();

  RewardState State() const { return m_state; }
  bool IsCollected() const { return m_isCollected; }

  void Created() override;
  void Update() override;
  void CollisionEntered(Collider& other) override;
  void TriggerEntered(Collider& other) override;

 protected:
  static constexpr float FLIGHT_DURATION = 0.5f;

  virtual Vec3 FlyTargetPosition() const { return Vec3(0); }

  /// Stops it falling, and lets things pass through it.
  void Settle();
  /// A frame's move towards the creature: quick when near it, and none from this squared distance on.
  void ChaseCharacter(float maxDistanceSqr);

  RewardState m_state = RewardState::STATE_SPAWNING;
  Ref<Collider> m_col;
  Ref<Body> m_rb;
  bool m_isCollected = false;
  bool m_wasReported = false;

 private:
  float m_flyTimer = 0;
  Vec3 m_flyStartPos{0};
  Vec3 m_flyStartScale{1};
};

}  // namespace world
