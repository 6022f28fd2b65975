#pragma once

#include <memory>
#include <string_view>

#include "core/saves/character/portable_item_data.h"
#include "core/saves/record_list.h"

namespace core {

/// What the basket holds. Change the lists through the operations, which keep the count and the order numbers right.
struct CarryingItemsData {
  static void Describe(Fields<CarryingItemsData>& fields);

  /// Null when no such egg is carried.
  std::shared_ptr<PortableItemData_Egg> GetEggData(std::string_view skinName) const;
  bool IsContainingBomb(Island island) const;

  /// The caller sets the order number. A second egg of one skin is refused.
  void AddItemsData(std::shared_ptr<PortableItemData_Egg> eggData);
  void AddItemsData(std::shared_ptr<PortableItemData_Box> boxData);
  void AddItemsData(std::shared_ptr<PortableItemData_Bomb> bombData);

  void RemoveEggData(std::string_view skinName);
  /// These remove that very record, never an equal one.
  void RemoveBoxData(const std::shared_ptr<PortableItemData_Box>& target);
  void RemoveBombData(const std::shared_ptr<PortableItemData_Bomb>& target);
  void RemoveFirstBomb();
  /// Returns how many there were.
  int RemoveAllBombs();
  /// After a read: the order numbers run 0, 1, 2 ... in their order, and totalItems counts the items.
  int MendValues();

  int totalItems = 0;
  RecordList<PortableItemData_Egg> eggs;
  RecordList<PortableItemData_Box> boxes;
  RecordList<PortableItemData_Bomb> bombs;

 private:
  template <class Item>
  void Remove(RecordList<Item>& list, std::shared_ptr<Item> item);
  void CountTotalItems();
  /// Numbers the carried items afresh in their order; gives how many numbers changed.
  int Renumber(bool withBombs);
  void DecrementOrderNumbers(int removedIndex);
};

}  // namespace core
