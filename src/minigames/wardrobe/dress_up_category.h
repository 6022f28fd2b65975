#pragma once

#include "core/saves/clothes/clothing_category.h"
#include "engine/render/picture.h"
#include "minigames/common.h"
#include "presentation/buttons/animatable_button.h"

namespace engine {
class ParticleEmitter;
class UiRect;
}  // namespace engine

namespace presentation {
class UINotification;
}

namespace minigames {

using core::ClothingCategory;

class DressUpItemsContainer;

/// A tab of the wardrobe: a button that opens its list of items, carries the tab's locks into it, counts the badges of
/// newly won items and sparkles when one of its items is put on.
class DressUpCategory final : public presentation::AnimatableButton {
 public:
  static void Describe(Fields<DressUpCategory>& fields);

  /// With the tab and its list's rectangle.
  Event<DressUpCategory&, UiRect&> OnCategoryOpen;

  /// Numbers the list and gives it its locks, once.
  void SetItemsData();
  void ReloadItemsData();
  void ClearItemDataSet() { m_isItemDataSet = false; }
  void ShowCategoryItems();
  void HideCategoryItems();
  void ShowSelected(int itemIndex);
  void DeselectAll();
  void LoadAndApplyCategoryData(int itemIndexInSlot);
  Picture GetCategoryItemThumbnail(int itemIndexInSlot);
  Ref<UiRect> GetCategoryItemRect(int itemIndexInSlot);
  void SetNotification(int itemIndex);
  void RemoveAllNotifications();

  ClothingCategory CategoryIndex() const { return m_categoryIndex; }
  int Index() const { return static_cast<int>(m_categoryIndex); }
  DressUpItemsContainer& Items() const { return *m_categoryItemsContainer; }
  bool IsItemDataSet() const { return m_isItemDataSet; }
  bool IsNotifying() const { return m_isNotifying; }
  int NotifyingItemsCount() const { return m_notifyingItemsCount; }

 private:
  void Created() override;
  void Destroyed() override;

  void PlayCategoryParticles();
  void ShowNotification();
  void TryHideNotification();
  void HideNotification();

  Ref<DressUpItemsContainer> m_categoryItemsContainer;
  Ref<Object> m_activeStateIcon;
  Ref<Object> m_inactiveStateIcon;
  Template<presentation::UINotification> m_notificationPrefab;
  ClothingCategory m_categoryIndex = ClothingCategory::None;
  ClothingCategory m_removalCategoryIndex = ClothingCategory::None;
  Ref<ParticleEmitter> m_categoryParticles;

  Ref<presentation::UINotification> m_cachedNoti;
  int m_notifyingItemsCount = 0;
  bool m_isNotifying = false;
  bool m_isItemDataSet = false;
};

}  // namespace minigames
