/*
 * Keeps two separate locks and a new mark for each item of a wardrobe tab. The setters reach their
 * item through GetOrAddItem, so setting a lock on an unknown index adds a record, whereas
 * GetItemData only looks and may return null.
 */
#include "core/saves/clothes/dress_up_category_data.h"

namespace core {

void DressUpItemData::Describe(Fields<DressUpItemData>& fields) {
  fields.Optional("itemIndex", &DressUpItemData::itemIndex);
  fields.Optional("isLocked", &DressUpItemData::isLocked);
  fields.Optional("isLockedByBox", &DressUpItemData::isLockedByBox);
  fields.Optional("isNew", &DressUpItemData::isNew);
}

void DressUpCategoryData::Describe(Fields<DressUpCategoryData>& fields) {
  fields.Optional("categoryName", &DressUpCategoryData::categoryName);
  fields.Optional("categoryIndex", &DressUpCategoryData::categoryIndex);
  fields.Optional("categoryItemsData", &DressUpCategoryData::categoryItemsData);
}

std::shared_ptr<DressUpItemData> DressUpCategoryData::GetItemData(int itemIndex) const {
  return FindRecord(categoryItemsData, &DressUpItemData::itemIndex, itemIndex);
}

void DressUpCategoryData::SetAdLockValue(bool isAdLocked, int targetItemIndex) {
  GetOrAddItem(targetItemIndex).isLocked = isAdLocked;
}

// The new mark follows the box lock: opening it marks the item as new, and locking it clears the
// mark.
void DressUpCategoryData::SetBoxLockValue(bool isBoxLocked, int targetItemIndex) {
  DressUpItemData& item = GetOrAddItem(targetItemIndex);
  item.isLockedByBox = isBoxLocked;
  item.isNew = !isBoxLocked;
}

// Sets both locks but leaves the new mark as it is, unlike SetBoxLockValue.
void DressUpCategoryData::SetLockData(bool isAdLocked, bool isBoxLocked, int targetItemIndex) {
  DressUpItemData& item = GetOrAddItem(targetItemIndex);
  item.isLocked = isAdLocked;
  item.isLockedByBox = isBoxLocked;
}

// The reference outlives later additions, because the list holds pointers and growing it does not
// move the records.
DressUpItemData& DressUpCategoryData::GetOrAddItem(int itemIndex) {
  if (const auto item = GetItemData(itemIndex)) return *item;
  return *categoryItemsData.emplace_back(std::make_shared<DressUpItemData>(DressUpItemData{.itemIndex = itemIndex}));
}

}  // namespace core
