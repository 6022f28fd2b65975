#pragma once

#include "world/common.h"

namespace world {

class DiamondChest;

/// Marks a child of the spawner as a place for the chest.
class DiamondChestLocation final : public Component {};

/// Puts an island's one chest on one of its places: the next one with every visit.
class DiamondChestSpawner final : public Component {
 public:
  static void Describe(Fields<DiamondChestSpawner>& fields);

  void Initialize(int visitNo);

 private:
  Template<DiamondChest> m_diamondChestPrefab;
};

}  // namespace world
