/*
 * Keeps the list of carried items and the objects that show them in step. On start, saved eggs and
 * boxes are laid out in the slots named by their order numbers. Adding goes through Store, which
 * records the item and tells the caller where to put it; removal destroys the shown object, drops
 * the record and ends in FinishRemoval, which saves. The record may hold more items than there are
 * slots.
 */
#include "world/bag/items_bag.h"

#include "core/camera/camera_controller.h"
#include "core/saves/game_data.h"
#include "core/sound/sound_interface.h"
#include "world/activities/activity_manager.h"
#include "world/bag/items_bag_animations.h"

namespace world {

using core::GameData;
using core::PortableItemData_Bomb;
using core::PortableItemData_Box;
using core::PortableItemData_Egg;

void ItemsBag::Describe(Fields<ItemsBag>& fields) {
  fields.Required("animations", &ItemsBag::m_animations);
  fields.Required("slots", &ItemsBag::m_slots);
  fields.Optional("prefabs", &ItemsBag::m_prefabs);
}

void ItemsBag::Created() { m_currentItems = GameData::GetCarryingItemsData(); }

void ItemsBag::Started() {
  LayOut(PortableItemTypes::Egg, m_currentItems->eggs,
         [](PortableItem& item, const PortableItemData_Egg& egg) { item.RestoreSkin(egg.skinName); });
  LayOut(PortableItemTypes::GiftBox, m_currentItems->boxes,
         [](PortableItem& item, const PortableItemData_Box& box) { item.RestoreGift(box.boxData); });
  // Bombs do not outlast the scene in which they were found.
  m_currentItems->RemoveAllBombs();
  // Tested after the bombs are gone, so that bombs alone do not bring up the basket.
  if (m_currentItems->totalItems > 0) ShowBag();
}

template <class Records, class Restore>
void ItemsBag::LayOut(PortableItemTypes type, const Records& records, Restore restore) {
  // Indexing a map adds an empty template for a type that has none, which the next test then
  // catches. The records stay carried though nothing is shown.
  const Template<PortableItem>& prefab = m_prefabs[type];
  if (!prefab) return Log::Error("Prefab of type {} was not found. Check if assigned to editor;", EnumName(type));
  for (const auto& record : records) {
    // With three slots, numbers 0 to 2 are shown; an item numbered 3 stays in the record unseen.
    if (!HasSlotFor(record->orderNumber)) continue;
    const Ref<PortableItem> item = prefab.Instantiate(*m_slots[record->orderNumber]);
    // The skin or gift is restored before InitializeInBag runs on the item.
    restore(*item, *record);
    item->InitializeInBag();
    m_visibleItems.push_back(item);
  }
}

void ItemsBag::AddItem(PortableItem& item, const ItemParentCallback& freeSpaceCallback) {
  switch (item.itemType) {
    case PortableItemTypes::Egg:
      // An egg without a skin is refused: nothing is recorded and the callback does not run. A
      // stored egg is not saved here, so the caller has to see to SaveItems.
      if (const auto skin = item.CarriedSkin()) Store(PortableItemData_Egg{.skinName = *skin}, item, freeSpaceCallback);
      return;
    case PortableItemTypes::GiftBox:
      if (const auto gift = item.CarriedGift()) Store(PortableItemData_Box{.boxData = gift}, item, freeSpaceCallback);
      return SaveItems();
    case PortableItemTypes::Bomb: {
      const auto manager = ActivityManager::Instance();
      // Without an activity manager the bomb counts as coming from Home.
      const core::Island island = manager ? manager->GetIsland() : core::Island::Home;
      return Store(PortableItemData_Bomb{.originIsland = island}, item, freeSpaceCallback);
    }
  }
  // Each case returns, so only a value outside the three types gets here.
  Log::Error("Item type [{}] is not supported.", static_cast<int>(item.itemType));
}

template <class Record>
void ItemsBag::Store(Record record, PortableItem& item, const ItemParentCallback& freeSpaceCallback) {
  // The count before adding is the new item's number. With three slots and two items carried, it
  // gets 2 and slot 2; with three carried, it gets 3, is not visible, and the callback receives
  // the bag's own object and false.
  record.orderNumber = m_currentItems->totalItems;
  record.isVisible = HasSlotFor(record.orderNumber);
  m_currentItems->AddItemsData(std::make_shared<Record>(record));
  if (record.isVisible) m_visibleItems.emplace_back(item);
  if (freeSpaceCallback) freeSpaceCallback(record.isVisible ? m_slots[record.orderNumber] : Owner(), record.isVisible);
}

void ItemsBag::RemoveItemFromBag(const PortableRecord& item) {
  Vec3 unused{0};
  RemoveItemFromBag(item, unused);
}

void ItemsBag::RemoveItemFromBag(const PortableRecord& item, Vec3& originPos) {
  if (const auto* egg = std::get_if<std::shared_ptr<PortableItemData_Egg>>(&item); egg && *egg) {
    // A copy, so the name does not depend on the record while that is being removed.
    const std::string skin = (*egg)->skinName;
    DestroyVisible([&](const PortableItem& shown) { return shown.CarriedSkin() == skin; }, originPos);
    m_currentItems->RemoveEggData(skin);
  } else if (const auto* box = std::get_if<std::shared_ptr<PortableItemData_Box>>(&item); box && *box) {
    DestroyVisible([&](const PortableItem& shown) { return shown.CarriedGift() == (*box)->boxData; }, originPos);
    m_currentItems->RemoveBoxData(*box);
  } else {
    // A bomb or a null record ends here, with nothing removed or saved.
    return;
  }
  FinishRemoval();
}

void ItemsBag::DestroyVisible(const std::function<bool(const PortableItem&)>& isWanted, Vec3& originPos) {
  const auto found =
      std::ranges::find_if(m_visibleItems, [&](Ref<PortableItem> item) { return item && isWanted(*item); });
  // An item beyond the slots has no object, so originPos keeps the caller's value. The caller
  // still removes the record.
  if (found == m_visibleItems.end()) return;
  // Read before the object is destroyed and its entry erased.
  originPos = (*found)->Owner().Position();
  (*found)->Owner().Destroy();
  m_visibleItems.erase(found);
}

void ItemsBag::RemoveBombFromBag() {
  if (!HasBomb()) return;
  const auto last = std::find_if(m_visibleItems.rbegin(), m_visibleItems.rend(), [](Ref<PortableItem> item) {
    return item && item->itemType == PortableItemTypes::Bomb;
  });
  if (last != m_visibleItems.rend()) {
    (*last)->Owner().Destroy();
    // A reverse iterator's base() lies one element further on, so it is advanced first. For egg,
    // bomb, box, the bomb is at index 1: last.base() is index 2, std::next(last).base() is index
    // 1.
    m_visibleItems.erase(std::next(last).base());
  }
  m_currentItems->RemoveFirstBomb();
  FinishRemoval();
}

void ItemsBag::FinishRemoval() {
  SaveItems();
  if (m_currentItems->totalItems <= 0) m_animations->RemoveBasket();
}

void ItemsBag::AnimateItemAdding() {
  // Expects the item to be in the record already: the second item makes the total 2 and its index
  // 1. The camera is looked up when the animation has ended, as it may be gone by then.
  m_animations->PlayPickupAnimation(m_currentItems->totalItems - 1, [] {
    if (const auto camera = core::CameraController::Instance()) camera->TryStopFocusing(true);
  });
  core::SoundInterface::PlayRandomWuffetVoice(Owner());
}

void ItemsBag::ShowBag() { m_animations->ShowBasket(m_currentItems->totalItems); }

void ItemsBag::SaveItems() {
  GameData::SetCarryingItemsData(m_currentItems);
  GameData::SaveCharacter();
}

bool ItemsBag::HasBomb() const { return !m_currentItems->bombs.empty(); }

}  // namespace world
