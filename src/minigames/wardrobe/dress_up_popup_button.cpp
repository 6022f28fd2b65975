/*
 * Opens the wardrobe on a press and shows a badge while a won item is announced. The callback
 * given to the controller raises CloseAction, whose handlers enable the other buttons again and
 * release the hold.
 */
#include "minigames/wardrobe/dress_up_popup_button.h"

#include "minigames/wardrobe/dress_up_controller.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "presentation/widgets/ui_notification.h"

namespace minigames {

using presentation::UIButtonsController;

void DressUpPopupButton::Describe(Fields<DressUpPopupButton>& fields) {
  fields.Base<AnimatableButton>();
  fields.Optional("notificationPrefab", &DressUpPopupButton::m_notificationPrefab);
}

void DressUpPopupButton::Started() {
  DressUpController::OnNotificationAppear.Add(this, &DressUpPopupButton::ShowNotification);
  DressUpController::OnNotificationDisappear.Add(this, &DressUpPopupButton::HideNotification);
  AddTriggerAction(this, &DressUpPopupButton::Open);
}

void DressUpPopupButton::Enabled() {
  // Added on each enable and removed in Disabled, so that switching the button off and on does not
  // stack up handlers.
  CloseAction.Add(this, [] { UIButtonsController::EnableButtons(); });
  CloseAction.Add(this, &DressUpPopupButton::UnlockMovement);
}

void DressUpPopupButton::Disabled() { CloseAction.RemoveAll(this); }

void DressUpPopupButton::Destroyed() {
  // The events are static and outlive this button, so its handlers must be taken off them.
  DressUpController::OnNotificationAppear.Remove(this, &DressUpPopupButton::ShowNotification);
  DressUpController::OnNotificationDisappear.Remove(this, &DressUpPopupButton::HideNotification);
}

// What the finger that opened the wardrobe held is let go once it closes.
void DressUpPopupButton::UnlockMovement() { m_hold.Release(); }

void DressUpPopupButton::Open() {
  // The captured reference is tested because the button may be gone by the time the wardrobe
  // closes.
  DressUpController::OpenPopup([this, self = Ref<DressUpPopupButton>(this)] {
    if (self) CloseAction.Raise();
  });
  UIButtonsController::DisableButtons(true);
}

void DressUpPopupButton::ShowNotification() {
  // A second announcement before the badge is hidden is ignored, so there is one badge at most.
  if (m_isNotifying || !m_notificationPrefab) return;
  m_isNotifying = true;
  m_currentNoti = m_notificationPrefab.Instantiate(Owner());
  m_currentNoti->Appear();
  m_currentNoti->BeginPulsating();
}

void DressUpPopupButton::HideNotification() {
  if (!m_isNotifying) return;
  // Cleared before the badge is tested, so a badge that is already gone does not block the next
  // one.
  m_isNotifying = false;
  if (!m_currentNoti) return;
  m_currentNoti->StopPulsating();
  m_currentNoti->Disappear(true);
  m_currentNoti = nullptr;
}

}  // namespace minigames
