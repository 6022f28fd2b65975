#pragma once

#include <string>

#include "engine/input/pointer_handlers.h"
#include "engine/render/picture.h"
#include "minigames/wardrobe/dress_up_item.h"

namespace engine {
class Image;
}

namespace presentation {
class TweenAnimator;
class UINotification;
}  // namespace presentation

namespace minigames {

using core::ClothingCategory;

class DressUpAdLock;
class DressUpItemsContainer;

/// An entry of a wardrobe list. A tap, or a drag past the marker at the list's side, puts it on; a drag up or down
/// scrolls the list. It may be hidden until won from a gift box, or covered by a lock that a rewarded video lifts.
class DressUpBaseItem : public Component,
                        public IDressUpItem<DressUpBaseItem>,
                        public PressHandler,
                        public ReleaseHandler,
                        public ClickHandler,
                        public DragHandler,
                        public ScrollHandler {
 public:
  /// Pixels up or down in one move that make a drag of a tap.
  static constexpr float SWIPE_DELTA_APPLY_CANCEL_THRESHOLD = 2.0f;
  static void Describe(Fields<DressUpBaseItem>& fields);

  Event<DressUpBaseItem&> OnSelect;
  Event<const Pointer&> OnItemDrag;
  Event<const Pointer&> OnItemBeginDrag;
  Event<const Pointer&> OnItemEndDrag;
  Event<const Pointer&> OnItemScroll;

  Object& CurrentGO() const override { return Owner(); }
  int ItemIndex() const override { return m_indexInSlot; }
  void SetItemThumbnail() override = 0;
  virtual Picture GetThumbnail() = 0;
  void SetInitialData(ClothingCategory categoryIndex, int slotIndex, ClothingCategory removeCategory,
                      float dragThreshold, Callback onItemCategorySetCallback) override;
  void ShowItem() override;
  /// The shared step of a put-on: select, then the tab's sparkle.
  void ApplySkin() override;
  void ApplyLoadedSkin() override { Select(); }
  void Select() override { OnSelect.Raise(*this); }

  /// Active exactly when it is not boxed.
  void EnableItem();
  void ShowActive();
  void ShowInactive();
  void NotifyAboutItem(Callback onHideCallback);
  void RemoveNotification();
  void InitiateAdLock();
  void OnAdLockResponse(bool success);
  void Deselect() { m_isSelected = false; }
  void ApplyItem();

  void Pressed(const Pointer& pointer) override;
  void Released(const Pointer& pointer) override;
  void Clicked(const Pointer& pointer) override;
  void DragBegan(const Pointer& pointer) override;
  void Dragged(const Pointer& pointer) override;
  void DragEnded(const Pointer& pointer) override;
  void Scrolled(const Pointer& pointer) override;

  const std::string& RewardKey() const { return m_rewardKey; }
  bool IsLockedByAd() const { return m_isLockedByAd; }
  bool IsLockedByBox() const { return m_isLockedByBox; }
  void SetLocks(bool isLockedByAd, bool isLockedByBox) {
    m_isLockedByAd = isLockedByAd;
    m_isLockedByBox = isLockedByBox;
  }
  bool IsNotifying() const { return m_isNotifying; }
  ClothingCategory CategoryIndex() const { return m_categoryIndex; }
  ClothingCategory RemovalCategoryIndex() const { return m_removalCategoryIndex; }
  float SwipeThreshold() const { return m_currentSwipeThreshold; }
  Ref<DressUpAdLock> AdLock() const { return m_adLock; }
  Ref<Image> Background() const { return m_backgroundImage; }
  void SetContainer(DressUpItemsContainer& container);

 protected:
  void Created() override;
  void Started() override { SetItemThumbnail(); }
  void Disabled() override;
  void Destroyed() override;

  /// Puts the thumbnail into the first child's image.
  void ShowThumbnail(const Picture& thumbnail);

  ClothingCategory m_removalCategoryIndex = ClothingCategory::None;
  ClothingCategory m_categoryIndex = ClothingCategory::None;
  int m_indexInSlot = 0;
  Ref<Image> m_thumbnailImage;

 private:
  void TryUnlock();

  Ref<Image> m_backgroundImage;
  Template<presentation::UINotification> m_uiNotiPrefab;
  bool m_isLockedByAd = false;
  bool m_isLockedByBox = false;
  Ref<DressUpAdLock> m_adLock;
  Callback m_onNotiHidden;
  Ref<presentation::UINotification> m_cachedNotiSign;
  Callback m_categorySetAction;
  Ref<presentation::TweenAnimator> m_btnAnimator;
  float m_currentSwipeThreshold = 0;
  bool m_isPointerDown = false;
  bool m_isClickEnabled = false;
  bool m_isNotifying = false;
  bool m_isSelected = false;
  bool m_isDragging = false;
  Ref<DressUpItemsContainer> m_container;
  std::string m_rewardKey;
};

}  // namespace minigames
