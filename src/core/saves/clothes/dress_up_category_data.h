#pragma once

#include <memory>
#include <string>

#include "core/common.h"
#include "core/saves/record_list.h"

namespace core {

/// What still keeps one item of clothing from being worn.
struct DressUpItemData {
  static void Describe(Fields<DressUpItemData>& fields);

  int itemIndex = 0;
  /// Until a rewarded video has been watched.
  bool isLocked = false;
  /// Until it has been won from a gift box.
  bool isLockedByBox = false;
  bool isNew = false;
};

/// The locks of one tab of the wardrobe. The setters add the item if it has no record yet.
struct DressUpCategoryData {
  static void Describe(Fields<DressUpCategoryData>& fields);

  /// Null when there is none.
  std::shared_ptr<DressUpItemData> GetItemData(int itemIndex) const;

  void SetAdLockValue(bool isAdLocked, int targetItemIndex);
  /// An item freed from its box becomes new.
  void SetBoxLockValue(bool isBoxLocked, int targetItemIndex);
  void SetLockData(bool isAdLocked, bool isBoxLocked, int targetItemIndex);

  std::string categoryName;
  /// The value of its ClothingCategory.
  int categoryIndex = 0;
  RecordList<DressUpItemData> categoryItemsData;

 private:
  DressUpItemData& GetOrAddItem(int itemIndex);
};

}  // namespace core
