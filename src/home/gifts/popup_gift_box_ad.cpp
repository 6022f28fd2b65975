/*
 * Offers a video in exchange for a shorter wait, showing the wait as it is beside the wait as it
 * would be. ShowPopup locks the buttons and the creature's movement, and ClosePopup gives both
 * back. A watched video and the end of the running countdown both lead to Finish, while the quit
 * button goes straight to ClosePopup.
 */
#include "home/gifts/popup_gift_box_ad.h"

#include "core/sound/sound_interface.h"
#include "engine/tween/tween.h"
#include "home/gifts/generic_timer_ui.h"
#include "home/gifts/home_gift_box.h"
#include "home/gifts/popup_gift_box_ad_rig.h"
#include "presentation/buttons/animatable_button.h"
#include "presentation/effects/god_rays.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "world/character/character.h"

namespace home {

using presentation::UIButtonsController;
using world::Character;

namespace {

constexpr float ANIM_DURATION = 0.5f;
constexpr float BUTTON_DELAY = ANIM_DURATION / 4;

}  // namespace

void PopupGiftBoxAD::Describe(Fields<PopupGiftBoxAD>& fields) {
  fields.Required("watchAdButton", &PopupGiftBoxAD::m_watchAdButton);
  fields.Required("quitButton", &PopupGiftBoxAD::m_quitButton);
  fields.Required("board", &PopupGiftBoxAD::m_board);
  fields.Required("godRays", &PopupGiftBoxAD::m_godRays);
  fields.Required("beforeTimer", &PopupGiftBoxAD::m_beforeTimer);
  fields.Required("afterTimer", &PopupGiftBoxAD::m_afterTimer);
}

void PopupGiftBoxAD::Created() {
  // The scale has to be read before it is zeroed, because ShowPopup grows the board back to it.
  m_boardScale = m_board->LocalScale();
  m_board->SetLocalScale(0);
  m_watchAdButton->AddTriggerAction(this, &PopupGiftBoxAD::WatchAd);
  m_quitButton->AddTriggerAction(this, &PopupGiftBoxAD::ClosePopup);
  OnFinished.Add(this, &PopupGiftBoxAD::ClosePopup);
}

void PopupGiftBoxAD::Update() {
  presentation::TurnGodRays(*m_godRays);
  m_gate.Poll();
}

void PopupGiftBoxAD::ShowPopup(Callback onAdWatchedCallback, std::string_view skin, int totalDuration, int timeLeft) {
  UIButtonsController::DisableButtons();
  Character::Instance()->LockMovementStrict<PopupGiftBoxAD>();
  OnFinished.Add(std::move(onAdWatchedCallback));

  Tween::Scale(m_board, m_boardScale, ANIM_DURATION).Ease(Ease::OutBack);
  Tween::Scale(m_watchAdButton, 1, ANIM_DURATION).Ease(Ease::OutBack).Delay(BUTTON_DELAY);
  m_beforeTimer->BeginTracking(totalDuration, timeLeft, Bind(this, &PopupGiftBoxAD::Finish));
  // The second timer shows the wait after a video and never goes below zero: 1500 seconds left
  // gives 300, and 300 left gives 0. It gets no callback, so only the first timer can finish the
  // popup.
  m_afterTimer->BeginTracking(totalDuration, std::max(timeLeft - HomeGiftBox::REDUCE_SECONDS_BY_AD, 0));
  for (const Ref<PopupGiftBoxADRig>& picture : GetComponentsInChildren<PopupGiftBoxADRig>()) picture->Initialize(skin);
}

void PopupGiftBoxAD::WatchAd() {
  core::SoundInterface::PlaySoundOneShot(core::UISounds::ClickGeneric);
  m_gate.Request(REWARD_KEY, Bind(this, &PopupGiftBoxAD::Finish));
}

void PopupGiftBoxAD::ClosePopup() {
  // With the handlers gone, a countdown that runs out during the closing animation no longer
  // reaches the box.
  OnFinished.Clear();
  // A video started now would pay nobody.
  m_watchAdButton->Disable();
  UIButtonsController::EnableButtons();
  // The type names the lock's holder and must match the one used in ShowPopup.
  Character::Instance()->UnlockMovementStrict<PopupGiftBoxAD>();
  Tween::Scale(m_board, 0, ANIM_DURATION).Ease(Ease::InBack);
  // The popup lives exactly as long as the board takes to shrink.
  Owner().DestroyAfter(ANIM_DURATION);
}

}  // namespace home
