#pragma once

#include "core/input/movement_hold.h"
#include "core/saves/home/home_type.h"
#include "engine/scene/template.h"
#include "home/food/food_type.h"
#include "home/food/ui_home_item.h"

namespace engine {
class Image;
class UiRect;
}  // namespace engine

namespace home {

class BabyWuffet;
class UIFoodItemAdLock;

/// A food on the bar, to be dragged onto a baby. One with a lock template costs a video for each meal; its object's
/// name is that video's reward key.
class UIFoodItem final : public UIHomeItem {
 public:
  static void Describe(Fields<UIFoodItem>& fields);

  static inline Event<FoodType> OnItemUsed;
  static inline Event<FoodType> OnItemUnlocked;
  Event<> OnStartedFeeding;

  FoodType foodType = FoodType::Bottle;
  /// The area whose bar it is on; Any for all of them.
  HomeType foodTypeByIsland = HomeType::Any;

  void Activate() override { Owner().SetActive(true); }
  void Deactivate() override;
  void Show() override;

  /// Whether a baby under that pixel took it.
  bool TryGiveToBaby(Vec2 screenPoint);
  /// The baby under that pixel, if any.
  Ref<BabyWuffet> IsOverHungryBaby(Vec2 screenPoint);
  void TryUnlock();

  void Pressed(const Pointer& pointer) override;
  void Released(const Pointer& pointer) override;
  void Clicked(const Pointer& pointer) override;

 private:
  void Created() override;
  void Update() override;
  void Disabled() override;

  void CollectReferences();
  void LetGo();
  void ReturnToInitialPos();
  void MakeInteractable();
  void InitAdLock();
  void OnAdLockResponse(bool isUnlocked);
  void RemoveAdLock();
  static Routine ComeBack(Ref<UIFoodItem> item);

  Template<UIFoodItemAdLock> m_uiFoodAdLockPrefab;

  Ref<UiRect> m_parentRect;
  Ref<Image> m_image;
  Ref<UIFoodItemAdLock> m_foodAdLock;
  Vec3 m_initialScale{1};
  /// The finger that drags it, if any, and where on the item that took hold.
  const Pointer* m_evData = nullptr;
  Vec2 m_offset{0};
  bool m_isPressed = false;
  /// While a finger is on it.
  core::MovementHold m_hold;
  bool m_canClick = false;
};

}  // namespace home
