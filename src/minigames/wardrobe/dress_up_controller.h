#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "core/foundation/singleton.h"
#include "core/saves/clothes/clothing_category.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "minigames/common.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class ParticleEmitter;
class ScrollView;
class Skin;
class UiRect;
}  // namespace engine

namespace presentation {
class AnimatableButton;
class RigSlotAttachment;
}  // namespace presentation

namespace minigames {

using core::ClothingCategory;

class DressUpActivityTheme;
class DressUpAdLock;
class DressUpCategory;
class DressUpScroller;

/// The wardrobe of a scene: the tabs of clothes beside a stand with a copy of the creature. It puts the saved outfit
/// back on the creature when the scene starts, carries out every put-on and take-off, and opens and closes the board.
/// The static operations do nothing in a scene without a wardrobe.
class DressUpController final : public core::Singleton<DressUpController> {
 public:
  /// (set, body slot, item index): set is 0 for an item of a plain tab.
  using AppliedItem = std::tuple<int, int, int>;

  static void Describe(Fields<DressUpController>& fields);

  /// A newly won item waits to be seen, and is seen.
  static inline Event<> OnNotificationAppear;
  static inline Event<> OnNotificationDisappear;

  /// Opens on the set tab of an island; the callback runs once the board has closed again.
  static void OpenActivity(ClothingCategory targetMixCategory, Callback closeCallback);
  /// The way in of the strip's wardrobe button.
  static void OpenPopup(Callback closeCallback);
  static void ApplySkinChangeOnCharacter(const presentation::RigSlotAttachment& attachments,
                                         ClothingCategory categoryIndex, int indexInCategory,
                                         ClothingCategory removeCatIndex);
  static void ApplySkinChangeOnCharacterMixedCategory(const presentation::RigSlotAttachment& attachments,
                                                      ClothingCategory mixedCategoryIndex,
                                                      ClothingCategory standaloneCatIndex, int indexInCategory,
                                                      ClothingCategory removeCatIndex);
  static void ApplyThrowableItemOnCharacter(const Picture& targetSprite, ClothingCategory categoryIndex,
                                            int indexInSlot);
  static void ApplyMixedThrowableItemOnCharacter(const Picture& targetSprite, ClothingCategory mixedCategoryIndex,
                                                 ClothingCategory standaloneCategory, int itemIndex);
  /// Takes off every worn item of the set.
  static void RemoveMixedCategoryItems(ClothingCategory targetCategory);
  /// Frees an item won from a gift box and badges it.
  static void UnlockBoxedItem(int categoryIndex, int itemIndex);
  /// None without a wardrobe or such an item.
  static Picture GetThumbnail(int categoryIndex, int itemIndex);
  static Picture ActiveBackground();
  static Picture InactiveBackground();
  static Template<DressUpAdLock> AdLockPrefab();
  static Material RigSourceMaterial();
  /// The camera of the wardrobe's canvas, or the main one.
  static Ref<Camera> CanvasCamera();
  /// Empty by design: the wardrobe keeps no log.
  static void ClearLog() {}

  /// The tab's OnCategoryOpen.
  void SetActiveCategory(DressUpCategory& categoryStandalone, UiRect& itemsContainerRect);
  /// The theme hands over its OK button.
  void SetQuitButton(presentation::AnimatableButton& button);
  void CloseDressupAfterAnimation(bool isApproved);
  /// When the mannequin's goodbye has played.
  void CloseDressUp();

  bool IsOpen() const { return m_isOpen; }
  bool IsLoaded() const { return m_isLoaded; }
  const std::vector<AppliedItem>& AppliedItems() const { return m_appliedItems; }
  const std::vector<Ref<DressUpCategory>>& Categories() const { return m_categories; }
  Ref<presentation::AnimatableButton> OkButton() const { return m_okButton; }
  Ref<Object> Stand() const { return m_wuffetStand; }
  Ref<Object> Board() const { return m_itemsBoard; }

  /// The way out that matches the strip's way in: the stand shrinks, then the close callback runs. Nothing starts it.
  Routine PanelClosingSequence();

 private:
  void Created() override;
  void Started() override;
  void Destroyed() override;

  void Initialize();
  void ReloadAllItemsData();
  void LoadDressUpData();
  void CacheDressUpData(int set, int slot, int item);
  void ApplySkinCharacter(const std::shared_ptr<Skin>& skin);
  void ApplyThrowableCharacter(const Picture& targetSprite);
  void RemoveStandaloneCategory(ClothingCategory targetCategory);
  void RemoveMixedCategory(ClothingCategory targetMixCategory);
  void ShowItemsSelection();
  void ResetScrollRect();
  void ReloadItemData(int categoryIndex);
  void NotifyNewItem(int categoryIndex, int itemIndex);
  Ref<UiRect> GetItemRect(int categoryIndex, int itemIndex);
  /// The first tab of that category, or none.
  Ref<DressUpCategory> FindCategory(int categoryIndex) const;
  void OpenDressUpActivity(ClothingCategory targetMixCategory);
  void OpenDressUpPanel();
  void StartSequence(Routine routine);
  void ShowFirstCategory();
  Routine ActivityOpeningSequence(ClothingCategory targetMixCategory);
  Routine ActivityClosingSequence();
  Routine PanelOpeningSequence();
  void HideWorldBehindBackdrop();
  void ShowWorld();
  void ScrollToNotifiedItem();
  void SerializeDressUpData();
  void RemoveNotifications();
  void PlayDressUpParticles(ParticleEmitter& particles);

  std::vector<Ref<DressUpCategory>> m_categories;
  Ref<ScrollView> m_itemsScrollRect;
  Material m_sourceMaterial;
  Ref<Object> m_wuffetStand;
  Ref<Object> m_itemsBoard;
  Ref<Image> m_ballImage;
  Ref<ParticleEmitter> m_confirmParticles;
  Ref<DressUpScroller> m_itemsScroller;
  Ref<DressUpScroller> m_categoriesScroller;
  Ref<DressUpActivityTheme> m_activityTheme;
  Picture m_activeItemBackground;
  Picture m_inactiveItemBackground;
  Template<DressUpAdLock> m_adLockPrefab;

  static inline Callback s_onCloseAction;

  Ref<presentation::AnimatableButton> m_okButton;
  Ref<UiRect> m_targetNotifyItem;
  Ref<UiRect> m_targetNotifyCategory;
  Routine m_cachedRoutine;
  Routine m_scrollReset;
  Ref<Canvas> m_canvasObject;
  /// What the camera drew before an island's backdrop hid the world.
  std::optional<LayerMask> m_worldMask;
  ClothingCategory m_openedMixedCategory{0};
  bool m_isOpen = false;
  bool m_isLoaded = false;
  std::vector<AppliedItem> m_appliedItems;
};

}  // namespace minigames
