#pragma once

#include <optional>
#include <vector>

#include "core/saves/island/island.h"
#include "home/common.h"

namespace home {

/// The slots on which one island's gift boxes stand at home. Saves hold their positions, so they must never move.
class HomeGiftsAreaSorter final : public Component {
 public:
  static void Describe(Fields<HomeGiftsAreaSorter>& fields);

  core::Island areaIslandTheme = core::Island::Jungle;

  /// Frees every slot.
  void InitializeValues();
  void LoadTakenPositions(const std::vector<Vec3>& takenPositions);
  /// Takes the first free slot.
  std::optional<Vec3> TryGetAvailablePosition();

 private:
  struct Slot {
    Vec3 position;
    bool isTaken = false;
  };

  void Created() override { InitializeValues(); }

  std::vector<Ref<Object>> m_giftsPositions;
  std::vector<Slot> m_availablePositions;
};

}  // namespace home
