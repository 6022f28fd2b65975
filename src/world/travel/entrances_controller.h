#pragma once

#include <string_view>
#include <vector>

#include "core/foundation/singleton.h"
#include "world/common.h"

namespace world {

class Ship;
class TriggerAreaSceneLoader;

/// Knows the exits beneath it and their ships. Of two to the same scene the first counts. In a scene without a
/// controller the answers are false or empty.
class EntrancesController final : public core::Singleton<EntrancesController> {
 public:
  static bool HasEntranceToScene(std::string_view islandName) { return static_cast<bool>(FindExit(islandName)); }
  static Ref<Ship> GetEntranceShipObject(std::string_view targetIslandName);
  /// The position is zero unless it succeeds.
  static bool TryGetDailyBonusBotPositionForEntrance(std::string_view targetIslandName, Vec3& position);
  static std::vector<Ref<Ship>> GetPresentShipObjects();
  static std::vector<Vec3> GetPresentShipsPositions();

  void Created() override;

 private:
  static Ref<TriggerAreaSceneLoader> FindExit(std::string_view sceneName);

  std::vector<Ref<TriggerAreaSceneLoader>> m_sceneLoaders;
};

}  // namespace world
