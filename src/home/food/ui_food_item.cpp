/*
 * Runs a food through its cycle: it pops up, is dragged, and either feeds a baby or slides back. A
 * press stores the pointer, Update follows it, and the release decides. A meal hides the food and
 * raises OnItemUsed, which makes FoodLock forget the unlock, so a food with a lock template comes
 * back locked. While a lock is on it, a tap asks for the unlock and no drag can start.
 */
#include "home/food/ui_food_item.h"

#include "core/foundation/config.h"
#include "core/foundation/yielder.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "home/babies/baby_wuffet.h"
#include "home/food/food_lock.h"
#include "home/food/ui_food_item_ad_lock.h"

namespace home {
namespace {

constexpr float PICKED_SCALE_MULTIPLIER = 1.2f;
constexpr float ANIM_DURATION = 0.2f;
// Longer than the 0.2 seconds in which Hide shrinks the food. A shorter delay would activate it
// before Deactivate runs, which would then switch it off again.
constexpr float REFILL_DELAY = 1;

}  // namespace

void UIFoodItem::Describe(Fields<UIFoodItem>& fields) {
  fields.Required("foodType", &UIFoodItem::foodType);
  fields.Optional("foodTypeByIsland", &UIFoodItem::foodTypeByIsland);
  fields.Optional("uiFoodAdLockPrefab", &UIFoodItem::m_uiFoodAdLockPrefab);
}

void UIFoodItem::Created() {
  CollectReferences();
  m_initialScale = Owner().LocalScale();
  Owner().SetLocalScale(0);
}

void UIFoodItem::CollectReferences() {
  m_parentRect = Owner().Parent()->GetComponent<UiRect>();
  m_image = GetComponent<Image>();
}

void UIFoodItem::Show() {
  // Tested before the base call, which clears the hidden state; a second Show must not make a food
  // clickable in the middle of its return.
  if (!IsHidden()) return;
  UIHomeItem::Show();
  m_image->catchesPointer = true;
  m_canClick = true;
  InitAdLock();
}

void UIFoodItem::Deactivate() {
  Owner().SetLocalPosition(InitLocalPos());
  Owner().SetActive(false);
  RemoveAdLock();
}

void UIFoodItem::Disabled() {
  UIHomeItem::Disabled();
  // A finger that is still on it will never be heard to lift.
  if (m_isPressed) LetGo();
}

void UIFoodItem::Pressed(const Pointer& pointer) {
  m_isPressed = true;
  // Taken before the early return, so a press on a locked food holds too. LetGo releases it in
  // either case.
  m_hold.Take();
  if (m_foodAdLock || !m_canClick) return;
  m_evData = &pointer;
  // Keeps the food from jumping to the finger. With the finger at (130, 40) and the food at (120,
  // 30) the offset is (10, 10), so a finger at (200, 60) puts the food at (190, 50).
  m_offset = m_parentRect->ScreenToLocal(pointer.position).value_or(Vec2(0)) - Vec2(Owner().LocalPosition());
  Tween::Scale(this, m_initialScale * PICKED_SCALE_MULTIPLIER, ANIM_DURATION).Ease(Ease::OutBack);
}

void UIFoodItem::Update() {
  if (!m_evData) return;
  if (const auto finger = m_parentRect->ScreenToLocal(m_evData->position)) {
    Owner().SetLocalPosition(Vec3(*finger - m_offset, 0));
  }
}

void UIFoodItem::Released(const Pointer& pointer) {
  // Read before LetGo, which clears m_evData.
  const bool wasDragged = m_evData != nullptr;
  LetGo();
  if (!wasDragged) return;
  // Stays false until the food is back in place or, after a meal, until Show runs again.
  m_canClick = false;
  if (!TryGiveToBaby(pointer.position)) ReturnToInitialPos();
}

void UIFoodItem::LetGo() {
  m_isPressed = false;
  m_evData = nullptr;
  m_hold.Release();
}

void UIFoodItem::ReturnToInitialPos() {
  Tween::MoveLocal(this, InitLocalPos(), ANIM_DURATION).Ease(Ease::OutQuint).Then(this, &UIFoodItem::MakeInteractable);
  Tween::Scale(this, m_initialScale, ANIM_DURATION).Ease(Ease::OutBack);
}

void UIFoodItem::MakeInteractable() {
  Owner().SetLocalPosition(InitLocalPos());
  m_canClick = true;
}

// Hunger is not tested here: the ray finds a baby on its layer, and TryFeed decides whether it
// eats.
Ref<BabyWuffet> UIFoodItem::IsOverHungryBaby(Vec2 screenPoint) {
  const Ray ray = CurrentCam()->ScreenToRay(screenPoint);
  const std::optional<Hit> hit = Physics::CastRay(ray, ENDLESS, {.layers = LayerMask::Of({"BabyWuffet"})});
  return hit ? hit->object->GetComponent<BabyWuffet>() : nullptr;
}

bool UIFoodItem::TryGiveToBaby(Vec2 screenPoint) {
  const Ref<BabyWuffet> baby = IsOverHungryBaby(screenPoint);
  if (!baby || !baby->TryFeed(foodType)) return false;
  Hide();
  // Detached from this component, whose object is switched off during the wait. The item may be
  // gone by the end of it, hence the check in ComeBack.
  Routine::StartDetached(ComeBack(this));
  OnStartedFeeding.Raise();
  OnItemUsed.Raise(foodType);
  return true;
}

Routine UIFoodItem::ComeBack(Ref<UIFoodItem> item) {
  co_await core::Yielder::Wait(REFILL_DELAY);
  if (item) item->Activate();
}

void UIFoodItem::InitAdLock() {
  // A food gets no lock if it has one already, has no template for one, or is listed as unlocked.
  if (m_foodAdLock || !m_uiFoodAdLockPrefab || FoodLock::IsUnlocked(foodType)) return;
  m_foodAdLock = m_uiFoodAdLockPrefab.Instantiate(Owner());
  m_foodAdLock->OnClick.Add(this, &UIFoodItem::TryUnlock);
  m_foodAdLock->Activate();
}

void UIFoodItem::Clicked(const Pointer&) {
  // For a food without a lock TryUnlock returns at once, so a tap on it does nothing.
  if (m_canClick) TryUnlock();
}

void UIFoodItem::TryUnlock() {
  if (!m_foodAdLock) return;
  if (core::Config::DEBUG) {
    m_foodAdLock->PlayUnlock();
    OnAdLockResponse(true);
    return;
  }
  // Blocks further taps and drags until OnAdLockResponse, which lifts this for either answer.
  m_canClick = false;
  m_foodAdLock->TryUnlock(Owner().name, Bind(this, &UIFoodItem::OnAdLockResponse));
}

void UIFoodItem::OnAdLockResponse(bool isUnlocked) {
  m_canClick = true;
  if (!isUnlocked) return;
  // FoodLock records the unlock from this event, so the next Show before a meal makes no new lock.
  OnItemUnlocked.Raise(foodType);
  RemoveAdLock();
}

void UIFoodItem::RemoveAdLock() {
  if (m_foodAdLock) m_foodAdLock->Owner().Destroy();
  // Pressed and InitAdLock take a set reference to mean that the food is locked.
  m_foodAdLock = nullptr;
}

}  // namespace home
