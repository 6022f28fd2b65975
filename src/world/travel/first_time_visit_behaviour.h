#pragma once

#include "core/foundation/singleton.h"
#include "world/common.h"

namespace world {

class Ship;
class TriggerAreaSceneLoader;

/// The first arrival at home: a ship brings the creature in, turns round and leaves for good, and this goes with it.
/// It comes in at a jetty's berth, whose own ship stays away until it has turned, and then sails back in; the jetty
/// takes no one aboard until then.
class FirstTimeVisitBehaviour final : public core::Singleton<FirstTimeVisitBehaviour> {
 public:
  static void Describe(Fields<FirstTimeVisitBehaviour>& fields);

  /// The ship has come in.
  static inline Event<> OnVisitComplete;

  Ref<Ship> arrivingShip;
  /// Where the creature jumps to.
  Ref<Object> exitJumpPos;

  /// Saved, so that it happens once.
  static bool IsCompleted();

  void StartSailing(Callback callbackOnArrive);
  void SetCompleted();
  void TurnAroundAndSailAway() { StartRoutine(TurnAround()); }

 private:
  void Started() override;

  Routine TurnAround();
  void BringBackTheJettysShip();
  void AfterSailaway();

  Ref<Object> m_arrivePos;
  /// The exit whose berth it comes in at, if any.
  Ref<TriggerAreaSceneLoader> m_jetty;
  Vec3 m_berth{0};
  float m_timeToArrive = 4;

  Vec3 m_initialPosition{0};
  Vec3 m_initialScale{1};
};

}  // namespace world
