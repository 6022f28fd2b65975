#pragma once

#include "core/saves/island/island.h"
#include "engine/physics/contact_handlers.h"
#include "world/common.h"

namespace world {

/// A part of an island that waits to be found for the first time.
/// Kept as part of the game's named set, though no scene places it.
class ExplorationZone final : public Component, public TriggerHandler {
 public:
  bool isActive = false;
  core::Island island = core::Island::Jungle;

 private:
  void TriggerEntered(Collider& other) override;
};

/// On the first visit to an island, arms the exploration zones beneath it.
/// Kept as part of the game's named set, though no scene places it.
class ExplorationTracker final : public Component {
 public:
  static void Describe(Fields<ExplorationTracker>& fields);

 private:
  void Started() override;

  core::Island m_island = core::Island::Jungle;
  bool m_verboseTracking = false;
};

}  // namespace world
