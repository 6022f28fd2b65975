#pragma once

#include <memory>

#include "core/saves/home/home_type.h"
#include "engine/scene/template.h"
#include "home/common.h"

namespace core {
class ResidentData;
}

namespace home {

class Hatchbot9000;
class HomeRendezvous;

/// Whose egg a robot is to hatch, and whom it tells of each step.
struct HatchOrder {
  std::shared_ptr<core::ResidentData> resident;
  Ref<HomeRendezvous> rendezvous;
  /// From a fetching robot only: as it takes the egg, so that the creature is always in one file or the other, and
  /// again at the dock, where the wait really begins.
  Callback onHatchBegin;
  Callback onWaitingToHatch;
  Callback onHatchComplete;
};

/// Where a plot's robot incubates, and the way from there to the jetty at which it takes an egg.
class HatchBotDock final : public Component {
 public:
  static void Describe(Fields<HatchBotDock>& fields);

  /// Here at the dock.
  void SpawnHatchBot(const HatchOrder& order);
  /// At the far end of the path.
  Ref<Hatchbot9000> SpawnFetchingHatchBot(const HatchOrder& order);
  /// The same, once the path has been drawn out to the jetty that the creature has come to.
  Ref<Hatchbot9000> SpawnHatchBotDaily(const HatchOrder& order);

  /// Tells the robot spawned last which area it serves.
  void SetHouseType(HomeType homeType);
  void ResumeHatching();
  void RetrieveEgg();

 private:
  void Created() override;
  void Spawn(const HatchOrder& order, Vec3 position);

  Template<Hatchbot9000> m_hatchBotPrefab;
  std::vector<Ref<Object>> m_pathToBridge;
  /// Its children are named by the islands; the points beneath each lead from the path's end, round houses and
  /// scenery, to the waiting spot at the jetty of that island's ship.
  Ref<Object> m_waysToJetties;
  bool m_spawnBotAtArrivingPos = false;
  std::vector<Vec3> m_botPath;
  Ref<Hatchbot9000> m_currentHatchBot;
};

}  // namespace home
