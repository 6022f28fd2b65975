#include "minigames/wardrobe/dress_up_popup_button.h"

#include "minigames/wardrobe/dress_up_controller.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "presentation/widgets/ui_notification.h"
#include "world/character/character.h"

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
  CloseAction.Add(this, [] { UIButtonsController::EnableButtons(); });
  CloseAction.Add(this, &DressUpPopupButton::UnlockMovement);
}

void DressUpPopupButton::Disabled() { CloseAction.RemoveAll(this); }

void DressUpPopupButton::Destroyed() {
  DressUpController::OnNotificationAppear.Remove(this, &DressUpPopupButton::ShowNotification);
  DressUpController::OnNotificationDisappear.Remove(this, &DressUpPopupButton::HideNotification);
}

void DressUpPopupButton::UnlockMovement() {
  if (world::Character::Instance()) world::Character::Instance()->UnlockMovement();
}

void DressUpPopupButton::Open() {
  DressUpController::OpenPopup([this, self = Ref<DressUpPopupButton>(this)] {
    if (self) CloseAction.Raise();
  });
  UIButtonsController::DisableButtons(true);
}

void DressUpPopupButton::ShowNotification() {
  if (m_isNotifying || !m_notificationPrefab) return;
  m_isNotifying = true;
  m_currentNoti = m_notificationPrefab.Instantiate(Owner());
  m_currentNoti->Appear();
  m_currentNoti->BeginPulsating();
}

void DressUpPopupButton::HideNotification() {
  if (!m_isNotifying) return;
  m_isNotifying = false;
  if (!m_currentNoti) return;
  m_currentNoti->StopPulsating();
  m_currentNoti->Disappear(true);
  m_currentNoti = nullptr;
}

}  // namespace minigames
