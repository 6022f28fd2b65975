#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/common.h"

namespace core {

/// The clothes that the creature wears.
struct CharacterDressUpData : std::enable_shared_from_this<CharacterDressUpData> {
  /// One item of clothing, worn or lying in a gift box.
  struct SlotData {
    static void Describe(Fields<SlotData>& fields);

    /// The island-themed ClothingCategory through which it was put on, or 0.
    int mixedCatIndex = 0;
    /// The plain ClothingCategory that it occupies.
    int slotIndex = 0;
    int itemIndexInSlot = 0;
    bool isNew = false;
  };

  static void Describe(Fields<CharacterDressUpData>& fields);

  const std::vector<SlotData>& SlotsList() const { return slotData; }

  /// Putting an item on saves the character at once. Item 0 takes off instead, which waits for the next save.
  void AddMixedDressUpData(int mixedCatIndex, int standaloneCatIndex, int itemIndex);

  std::string currentSkinName;
  std::vector<SlotData> slotData;
  /// False in a record of an older layout, which is discarded.
  bool isFormatted = true;
};

}  // namespace core
