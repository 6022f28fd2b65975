/*
 * Runs one tab's list of items, from setup to the outcome of a rewarded video. Creation hides the
 * list and wires each item's drag events to the parent's scroll view; setup then passes out
 * indexes before it touches locks, because lock records are looked up by item index. Showing runs
 * as a routine that reveals items at intervals, while Update polls the game manager's shared
 * success key for the one item that SetWatchAd has armed.
 */
#include "minigames/wardrobe/dress_up_items_container.h"

#include "appshell/app/orvane_game_manager.h"
#include "core/saves/clothes/dress_up_category_data.h"
#include "core/saves/game_data.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "minigames/wardrobe/dress_up_ad_lock.h"
#include "minigames/wardrobe/dress_up_base_item.h"
#include "minigames/wardrobe/dress_up_controller.h"

namespace minigames {
namespace {

using appshell::OrvaneGameManager;
using core::GameData;

}  // namespace

void DressUpItemsContainer::Describe(Fields<DressUpItemsContainer>& fields) {
  fields.Required("items", &DressUpItemsContainer::m_items);
  fields.Required("dragSelectThreshold", &DressUpItemsContainer::m_dragSelectThreshold);
  fields.Optional("itemsAppearInterval", &DressUpItemsContainer::m_itemsAppearInterval);
}

void DressUpItemsContainer::Created() {
  // The parent or its scroll view may be absent, so each drag handler below tests the reference
  // and drops the event when there is none.
  if (const Ref<Object> parent = Owner().Parent()) m_parentScrollRect = parent->GetComponent<ScrollView>();
  m_itemsContainerRect = GetComponent<UiRect>();
  HideItems();
  for (const Ref<DressUpBaseItem>& item : m_items) {
    item->SetContainer(*this);
    item->OnItemDrag.Add(this, [this](const Pointer& pointer) {
      if (m_parentScrollRect) m_parentScrollRect->Dragged(pointer);
    });
    item->OnItemBeginDrag.Add(this, [this](const Pointer& pointer) {
      if (!m_parentScrollRect) return;
      // One begin-drag event from the item stands for two steps of the scroll view: it is told of
      // a possible drag first, then of its start.
      m_parentScrollRect->DragPossible(pointer);
      m_parentScrollRect->DragBegan(pointer);
    });
    item->OnItemEndDrag.Add(this, [this](const Pointer& pointer) {
      if (m_parentScrollRect) m_parentScrollRect->DragEnded(pointer);
    });
    item->OnItemScroll.Add(this, [this](const Pointer& pointer) {
      if (m_parentScrollRect) m_parentScrollRect->Scrolled(pointer);
    });
  }
}

void DressUpItemsContainer::SetupItemsIndexes(ClothingCategory slotID, ClothingCategory removalCategoryIndex,
                                              Callback categorySetCallback) {
  // The layout is brought up to date first, because the marker's position is read right after it
  // and would otherwise be that of an earlier layout.
  Canvas::UpdateLayout();
  const Ref<Camera> camera = DressUpController::CanvasCamera();
  const Vec3 marker = m_dragSelectThreshold->Owner().Position();
  // The threshold is the marker's x in screen space; without a camera its untransformed x is used
  // instead.
  const float threshold = camera ? camera->WorldToScreen(marker).x : marker.x;
  for (int position = 0; position < std::ssize(m_items); ++position) {
    // An item's index is its place in the list, so the third item gets 2. Saved outfits are put
    // back by the same index, so reordering the list makes saved data name other items. The
    // callback is copied for each item and must not be moved inside the loop.
    m_items[position]->SetInitialData(slotID, position, removalCategoryIndex, threshold, categorySetCallback);
  }
}

void DressUpItemsContainer::SetupLockData(ClothingCategory slotID) {
  // Saved locks win over the flags set on the items. An item with no entry goes the other way: if
  // the record covers indexes 0 to 4 and the list has grown to six, item 5 writes its own flags
  // into the record.
  if (const auto record = GameData::TryGetDressUpCategoryData(slotID)) {
    for (const Ref<DressUpBaseItem>& item : m_items) {
      if (const auto data = record->GetItemData(item->ItemIndex())) {
        item->SetLocks(data->isLocked, data->isLockedByBox);
      } else {
        record->SetLockData(item->IsLockedByAd(), item->IsLockedByBox(), item->ItemIndex());
      }
    }
  } else {
    CreateNewCategoryData(slotID);
  }
  // Runs after both branches, once saved locks have been handed to the items or the items' own
  // flags have been recorded.
  for (const Ref<DressUpBaseItem>& item : m_items) item->InitiateAdLock();
}

void DressUpItemsContainer::SetupItemsData(ClothingCategory slotID, ClothingCategory removalCategoryIndex,
                                           Callback categorySetCallback) {
  SetupItemsIndexes(slotID, removalCategoryIndex, std::move(categorySetCallback));
  SetupLockData(slotID);
}

// Seeds a record for a category that has none, with one entry per item taken from the item's
// current flags, and saves at once. Item indexes must already be set, since they become the keys
// of the entries.
void DressUpItemsContainer::CreateNewCategoryData(ClothingCategory slotID) {
  auto record = std::make_shared<core::DressUpCategoryData>();
  record->categoryIndex = static_cast<int>(slotID);
  record->categoryName = Owner().name;
  for (const Ref<DressUpBaseItem>& item : m_items) {
    auto data = std::make_shared<core::DressUpItemData>();
    data->itemIndex = item->ItemIndex();
    data->isLocked = item->IsLockedByAd();
    data->isLockedByBox = item->IsLockedByBox();
    record->categoryItemsData.push_back(std::move(data));
  }
  GameData::SetCategoryData(std::move(record));
  GameData::SaveDressUp();
}

void DressUpItemsContainer::ShowItems() {
  Owner().SetActive(true);
  // An earlier reveal is stopped first, so that two sequences never walk the list together.
  m_showSequence.Stop();
  // A tab opened for a won item while the board is hidden shows its items when it is next opened in view.
  if (Owner().IsActive()) m_showSequence = StartRoutine(ShowSequence());
}

Routine DressUpItemsContainer::ShowSequence() {
  // Every item is enabled before the first is shown. The second loop then waits after each one: at
  // the default interval of 0.05 seconds, the sixth item appears about 0.25 seconds after the
  // first.
  for (const Ref<DressUpBaseItem>& item : m_items) item->EnableItem();
  for (const Ref<DressUpBaseItem>& item : m_items) {
    // This loop is suspended between items, so each reference is tested again when its turn comes.
    if (!item) continue;
    item->ShowItem();
    co_await Seconds(m_itemsAppearInterval);
  }
}

void DressUpItemsContainer::HideItems() {
  for (const Ref<DressUpBaseItem>& item : m_items) item->Owner().SetActive(false);
  Owner().SetActive(false);
}

void DressUpItemsContainer::ShowSelected(int itemIndex) {
  // An index outside the list is ignored without a log entry, unlike in the lookups below.
  if (itemIndex >= 0 && itemIndex < std::ssize(m_items)) m_items[itemIndex]->ShowActive();
}

void DressUpItemsContainer::DeselectAllItems() {
  for (const Ref<DressUpBaseItem>& item : m_items) item->ShowInactive();
}

void DressUpItemsContainer::ApplyLoadedItem(int itemIndexInSlot) {
  // The index may come from saved data that doesn't match the list: with five items, 0 to 4 pass,
  // while 5 or -1 is logged and nothing is put on.
  if (itemIndexInSlot < 0 || itemIndexInSlot >= std::ssize(m_items)) {
    Log::Info("Failed to apply item. 'Target item index: {0}' 'Item count: {1}'", itemIndexInSlot, m_items.size());
    return;
  }
  m_items[itemIndexInSlot]->ApplyLoadedSkin();
}

Picture DressUpItemsContainer::GetItemThumbnail(int itemIndexInSlot) {
  if (itemIndexInSlot < 0 || itemIndexInSlot >= std::ssize(m_items)) {
    Log::Info("Failed to get item. 'Target item index: {0}' 'Item count: {1}'", itemIndexInSlot, m_items.size());
    return {};
  }
  return m_items[itemIndexInSlot]->GetThumbnail();
}

Ref<UiRect> DressUpItemsContainer::GetItemRect(int itemIndex) {
  if (itemIndex < 0 || itemIndex >= std::ssize(m_items)) {
    Log::Info("Failed to get item. 'Target item index: {0}' 'Item count: {1}'", itemIndex, m_items.size());
    return nullptr;
  }
  return m_items[itemIndex]->Owner().GetComponent<UiRect>();
}

UiRect& DressUpItemsContainer::ItemsRT() const {
  // The cached rect is set only in Created, so a call made before that finds or adds the component
  // on the owner.
  return m_itemsContainerRect ? *m_itemsContainerRect : Owner().GetOrAddComponent<UiRect>();
}

// Only arms or disarms the wait; the result is picked up in Update. There is one slot, so a second
// call replaces the item being waited for.
void DressUpItemsContainer::SetWatchAd(bool watch, Ref<DressUpBaseItem> item) {
  m_watchAd = watch;
  m_watchAdItem = item;
}

void DressUpItemsContainer::Update() {
  // The wait goes on, frame after frame, until a success key is present.
  if (!m_watchAd || OrvaneGameManager::successKey.empty()) return;
  if (m_watchAdItem && OrvaneGameManager::CheckRewardSuccessful(m_watchAdItem->RewardKey())) {
    m_watchAdItem->OnAdLockResponse(true);
  } else if (OrvaneGameManager::RewardFailed() && m_watchAdItem && m_watchAdItem->AdLock()) {
    m_watchAdItem->AdLock()->PlayUnavailable();
  }
  // Any present key ends the wait, whichever branch ran. The key is shared by the whole game, so
  // it is reset here; left in place, it would end the next wait at once.
  m_watchAd = false;
  m_watchAdItem = nullptr;
  OrvaneGameManager::ResetSuccessKey();
}

}  // namespace minigames
