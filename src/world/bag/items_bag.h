#pragma once

#include <map>
#include <memory>
#include <vector>

#include "world/bag/portable_item.h"

namespace core {
struct CarryingItemsData;
}  // namespace core

namespace world {

class ItemsBagAnimations;

/// The basket on the creature's back. It keeps the saved record of what is carried, and shows as many of those things
/// as it has slots.
class ItemsBag final : public Component {
 public:
  static void Describe(Fields<ItemsBag>& fields);

  /// Calls back before it returns, unless it refuses the item; the caller then moves the item into the slot, or
  /// destroys it. Only a gift box is saved at once.
  void AddItem(PortableItem& item, const ItemParentCallback& freeSpaceCallback);
  /// These save. `originPos` becomes the place where the item showed, if it did. A bomb's record is ignored.
  void RemoveItemFromBag(const PortableRecord& item);
  void RemoveItemFromBag(const PortableRecord& item, Vec3& originPos);
  void RemoveBombFromBag();

  /// For an item that has just landed in it. The camera then lets go of its focus.
  void AnimateItemAdding();
  void ShowBag();
  void SaveItems();
  bool HasBomb() const;

 private:
  void Created() override;
  void Started() override;

  template <class Records, class Restore>
  void LayOut(PortableItemTypes type, const Records& records, Restore restore);
  template <class Record>
  void Store(Record record, PortableItem& item, const ItemParentCallback& freeSpaceCallback);
  bool HasSlotFor(int orderNumber) const { return orderNumber >= 0 && orderNumber < std::ssize(m_slots); }
  void DestroyVisible(const std::function<bool(const PortableItem&)>& isWanted, Vec3& originPos);
  void FinishRemoval();

  Ref<ItemsBagAnimations> m_animations;
  std::vector<Ref<Object>> m_slots;
  std::map<PortableItemTypes, Template<PortableItem>> m_prefabs;

  std::shared_ptr<core::CarryingItemsData> m_currentItems;
  /// In the order they were added.
  std::vector<Ref<PortableItem>> m_visibleItems;
};

}  // namespace world
