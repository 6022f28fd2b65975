#pragma once

#include "core/foundation/singleton.h"
#include "world/common.h"

namespace world {

class Ship;

/// The first arrival at home: a ship brings the creature in, turns round and leaves for good, and this goes with it.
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
  void AfterSailaway();

  Ref<Object> m_arrivePos;
  float m_timeToArrive = 4;

  Vec3 m_initialPosition{0};
  Vec3 m_initialScale{1};
};

}  // namespace world
