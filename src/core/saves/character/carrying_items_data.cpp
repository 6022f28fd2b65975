/*
 * Keeps the eggs, boxes and bombs of the basket in three lists under one numbering that runs
 * across all of them. Additions append and recount but leave the order number to the caller, while
 * a removal also moves the later items of every kind down. A file may bring gaps, repeated numbers
 * or a wrong total, which MendValues puts right after a read.
 */
#include "core/saves/character/carrying_items_data.h"

#include <algorithm>
#include <vector>

#include "engine/storage/json_mapping.h"

namespace core {

void CarryingItemsData::Describe(Fields<CarryingItemsData>& fields) {
  fields.Optional("totalItems", &CarryingItemsData::totalItems);
  fields.Optional("eggs", &CarryingItemsData::eggs);
  fields.Optional("boxes", &CarryingItemsData::boxes);
  fields.Optional("bombs", &CarryingItemsData::bombs);
  fields.Note(JsonBounds::Of<CarryingItemsData>());
}

// Gives one for each order number that changed and one more for a wrong total. Numbers 0, 2, 2
// with a stored total of 2 become 0, 1, 2 with a total of 3, and the result is 2.
int CarryingItemsData::MendValues() {
  const int before = totalItems;
  int mended = Renumber(true);
  CountTotalItems();
  return mended + (totalItems != before);
}

std::shared_ptr<PortableItemData_Egg> CarryingItemsData::GetEggData(std::string_view skinName) const {
  return FindRecord(eggs, &PortableItemData_Egg::skinName, skinName);
}

bool CarryingItemsData::IsContainingBomb(Island island) const {
  return FindRecord(bombs, &PortableItemData_Bomb::originIsland, island) != nullptr;
}

void CarryingItemsData::AddItemsData(std::shared_ptr<PortableItemData_Egg> eggData) {
  if (GetEggData(eggData->skinName)) {
    Log::Error("Tried to add already existing egg [{}]", eggData->skinName);
    return;
  }
  eggs.push_back(std::move(eggData));
  CountTotalItems();
}

void CarryingItemsData::AddItemsData(std::shared_ptr<PortableItemData_Box> boxData) {
  boxes.push_back(std::move(boxData));
  CountTotalItems();
}

void CarryingItemsData::AddItemsData(std::shared_ptr<PortableItemData_Bomb> bombData) {
  bombs.push_back(std::move(bombData));
  CountTotalItems();
}

void CarryingItemsData::RemoveEggData(std::string_view skinName) { Remove(eggs, GetEggData(skinName)); }

void CarryingItemsData::RemoveBoxData(const std::shared_ptr<PortableItemData_Box>& target) { Remove(boxes, target); }

void CarryingItemsData::RemoveBombData(const std::shared_ptr<PortableItemData_Bomb>& target) { Remove(bombs, target); }

void CarryingItemsData::RemoveFirstBomb() {
  if (!bombs.empty()) RemoveBombData(bombs.front());
}

// What is left is numbered afresh in its old order, which also closes any gap that a file brought along.
int CarryingItemsData::RemoveAllBombs() {
  const int count = static_cast<int>(bombs.size());
  if (count == 0) return 0;
  bombs.clear();
  Renumber(false);
  CountTotalItems();
  return count;
}

int CarryingItemsData::Renumber(bool withBombs) {
  std::vector<PortableItemData*> items;
  for (const auto& egg : eggs) items.push_back(egg.get());
  for (const auto& box : boxes) items.push_back(box.get());
  if (withBombs) {
    for (const auto& bomb : bombs) items.push_back(bomb.get());
  }
  // Items with the same number keep the order in which they were gathered: eggs, then boxes, then
  // bombs, and list order within a kind.
  std::ranges::stable_sort(items, {}, &PortableItemData::orderNumber);
  int changed = 0;
  for (int order = 0; order < std::ssize(items); ++order) {
    changed += items[order]->orderNumber != order;
    items[order]->orderNumber = order;
  }
  return changed;
}

// The item is taken by value because RemoveFirstBomb passes on a reference into the list itself,
// which the erase would overwrite or destroy while the order number is still needed.
template <class Item>
void CarryingItemsData::Remove(RecordList<Item>& list, std::shared_ptr<Item> item) {
  // An egg that is not carried arrives here as null, matches no record and returns before it would
  // be dereferenced.
  if (std::erase(list, item) == 0) return;
  DecrementOrderNumbers(item->orderNumber);
  CountTotalItems();
}

void CarryingItemsData::CountTotalItems() { totalItems = static_cast<int>(eggs.size() + boxes.size() + bombs.size()); }

// Run after the item has left its list. Taking number 1 out of 0, 1, 2, 3 leaves 0, 2, 3, which
// become 0, 1, 2.
void CarryingItemsData::DecrementOrderNumbers(int removedIndex) {
  const auto closeGap = [removedIndex](const auto& list) {
    for (const auto& item : list) {
      if (item->orderNumber > removedIndex) --item->orderNumber;
    }
  };
  closeGap(eggs);
  closeGap(boxes);
  closeGap(bombs);
}

}  // namespace core
