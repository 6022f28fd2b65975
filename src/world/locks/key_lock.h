#pragma once

#include "core/saves/island/island.h"
#include "world/common.h"

namespace world {

class LockPriceContainer;

/// The lock on a zone's entrance. Every zone is free: it opens as it is created, and goes with its children.
class KeyLock : public Component {
 public:
  static void Describe(Fields<KeyLock>& fields);

  /// In keys.
  int LockPrice() const { return m_lockPrice; }

 private:
  void Created() override;

  core::Island m_locksIsland = core::Island::Jungle;
  core::IslandZoneId m_lockZone = core::IslandZoneId::Main;
  Ref<LockPriceContainer> m_lockPriceContainer;
  int m_lockPrice = 0;
};

/// The lock on an entrance that belongs to a child's first steps.
/// Kept as part of the game's named set, though no scene places it.
class TutorialFunnelKeyLock final : public KeyLock {};

}  // namespace world
