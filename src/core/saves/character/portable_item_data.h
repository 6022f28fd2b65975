#pragma once

#include <memory>
#include <string>

#include "core/common.h"
#include "core/saves/character/island_gift_data.h"
#include "core/saves/island/island.h"

namespace core {

/// What every item in the basket has.
struct PortableItemData {
  static void Describe(Fields<PortableItemData>& fields);

  /// It sits in one of the slots that show.
  bool isVisible = false;
  /// Its place among the items of all kinds, from 0 and without gaps.
  int orderNumber = 0;
};

/// A carried egg; there is at most one of each skin.
struct PortableItemData_Egg : PortableItemData {
  static void Describe(Fields<PortableItemData_Egg>& fields);
  /// After a read: 1 for an egg of no creature, which is kept as it is.
  int MendValues() const;

  std::string skinName;
};

/// A gift box on its way home.
struct PortableItemData_Box : PortableItemData {
  static void Describe(Fields<PortableItemData_Box>& fields);

  std::shared_ptr<IslandGiftData> boxData = std::make_shared<IslandGiftData>();
};

/// A carried bomb.
struct PortableItemData_Bomb : PortableItemData {
  static void Describe(Fields<PortableItemData_Bomb>& fields);

  Island originIsland = Island::Jungle;
};

}  // namespace core
