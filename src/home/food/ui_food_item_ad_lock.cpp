/*
 * Takes a tap, requests a rewarded video and plays the result before reporting it. A tap only
 * raises OnClick; the owner answers with TryUnlock, which stores the callback and passes the
 * request to the gate. Update polls the gate, whose outcome starts Unlock or Refuse, and both end
 * in Respond.
 */
#include "home/food/ui_food_item_ad_lock.h"

#include <utility>

#include "core/foundation/yielder.h"
#include "core/sound/sound_interface.h"
#include "engine/rig/rig_graphic.h"

namespace home {

using core::SoundInterface;
using core::Yielder;

void UIFoodItemAdLock::Describe(Fields<UIFoodItemAdLock>& fields) {
  fields.Required("afterAd", &UIFoodItemAdLock::m_afterAd);
  fields.Required("notAvailable", &UIFoodItemAdLock::m_notAvailable);
}

void UIFoodItemAdLock::Activate() {
  m_skeletonGraphic = GetComponentInChildren<RigGraphic>();
  m_canClick = true;
}

void UIFoodItemAdLock::Clicked(const Pointer&) {
  if (!m_canClick) return;
  // Further taps are ignored until Refuse has finished; after Unlock the object is destroyed.
  m_canClick = false;
  OnClick.Raise();
}

void UIFoodItemAdLock::TryUnlock(std::string rewardKey, Response onAdLockResponse) {
  m_onServiceResponseCallback = std::move(onAdLockResponse);
  m_canClick = false;
  m_gate.Request(std::move(rewardKey), Bind(this, &UIFoodItemAdLock::PlayUnlock),
                 Bind(this, &UIFoodItemAdLock::PlayUnavailable));
  // A request that is not waiting after the call is treated as refused, so the owner still gets an
  // answer.
  if (!m_gate.IsWaiting()) PlayUnavailable();
}

Routine UIFoodItemAdLock::Unlock() {
  SoundInterface::PlaySoundOneShot(core::UISounds::ClickUnlockedBaby);
  m_skeletonGraphic->Tracks().Play(0, m_afterAd, false);
  // The answer waits for the animation, because a food that hears yes removes this lock at once.
  co_await Yielder::Wait(m_skeletonGraphic->DurationOf(m_afterAd));
  Respond(true);
  Owner().Destroy();
}

Routine UIFoodItemAdLock::Refuse() {
  SoundInterface::PlaySoundOneShot(core::ActionSounds::BabyEatUnhappy);
  m_skeletonGraphic->Tracks().Play(0, m_notAvailable, false);
  co_await Yielder::Wait(m_skeletonGraphic->DurationOf(m_notAvailable));
  Respond(false);
  m_canClick = true;
}

void UIFoodItemAdLock::Respond(bool isUnlocked) {
  // The callback is emptied before it is called, so one request is answered at most once. With
  // none stored, as when PlayUnlock is called directly, nothing happens.
  if (const Response respond = std::exchange(m_onServiceResponseCallback, {})) respond(isUnlocked);
}

}  // namespace home
