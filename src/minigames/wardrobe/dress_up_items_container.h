#pragma once

#include <vector>

#include "core/saves/clothes/clothing_category.h"
#include "engine/render/picture.h"
#include "minigames/common.h"

namespace engine {
class ScrollView;
class UiRect;
}  // namespace engine

namespace minigames {

using core::ClothingCategory;

class DressUpBaseItem;

/// The list of one tab: it numbers its items, reads and seeds their locks in the clothes file, shows them one after
/// another, hands drags on an item to the scroll view, and waits for the outcome of an item's rewarded video.
class DressUpItemsContainer final : public Component {
 public:
  static void Describe(Fields<DressUpItemsContainer>& fields);

  void SetupItemsIndexes(ClothingCategory slotID, ClothingCategory removalCategoryIndex, Callback categorySetCallback);
  void SetupLockData(ClothingCategory slotID);
  void SetupItemsData(ClothingCategory slotID, ClothingCategory removalCategoryIndex, Callback categorySetCallback);
  void ShowItems();
  void HideItems();
  void ShowSelected(int itemIndex);
  void DeselectAllItems();
  /// Puts an item on again from saved data.
  void ApplyLoadedItem(int itemIndexInSlot);
  /// None outside the list.
  Picture GetItemThumbnail(int itemIndexInSlot);
  Ref<UiRect> GetItemRect(int itemIndex);
  UiRect& ItemsRT() const;
  void SetWatchAd(bool watch, Ref<DressUpBaseItem> item);

  const std::vector<Ref<DressUpBaseItem>>& Items() const { return m_items; }
  Ref<ScrollView> ParentScrollRect() const { return m_parentScrollRect; }
  bool IsWatchingAd() const { return m_watchAd; }

 private:
  void Created() override;
  void Update() override;

  void CreateNewCategoryData(ClothingCategory slotID);
  Routine ShowSequence();

  std::vector<Ref<DressUpBaseItem>> m_items;
  Ref<UiRect> m_dragSelectThreshold;
  float m_itemsAppearInterval = 0.05f;
  Ref<ScrollView> m_parentScrollRect;
  Ref<UiRect> m_itemsContainerRect;
  bool m_watchAd = false;
  Ref<DressUpBaseItem> m_watchAdItem;
  Routine m_showSequence;
};

}  // namespace minigames
