/*
 * Wraps an activity's life cycle with the HUD buttons and the exit button. PrepareToBegin disables
 * the HUD buttons, Begin shows the exit button and points it at Reset, and both Complete and Reset
 * undo the two.
 */
#include "world/activities/quitable_activity.h"

#include "presentation/buttons/animatable_button.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "presentation/popups/popup_controller.h"
#include "world/activities/activity_manager.h"

namespace world {

using presentation::UIButtonsController;

void QuitableActivity::Initialize() {
  Activity::Initialize();
  FindExitButton();
}

void QuitableActivity::PrepareToBegin() {
  const auto manager = ActivityManager::Instance();
  // Refusal comes before the buttons are disabled, so a rejected start leaves the HUD usable.
  // Without a manager, CanPrepare() alone decides.
  if ((manager && manager->IsAnyActivityInProgress()) || !CanPrepare()) return;
  UIButtonsController::DisableButtons();
  Activity::PrepareToBegin();
}

void QuitableActivity::Begin() {
  Activity::Begin();
  // The popup controller may have been absent during Initialize, so the lookup is repeated.
  if (!m_exitBtn) FindExitButton();
  if (!m_exitBtn) return;
  m_exitBtn->Appear();
  m_exitBtn->SetTriggerAction(this, &QuitableActivity::Reset);
}

void QuitableActivity::Complete() {
  UIButtonsController::EnableButtons();
  Activity::Complete();
  DismissExitButton();
}

void QuitableActivity::Reset() {
  UIButtonsController::EnableButtons();
  DismissExitButton();
  Activity::Reset();
}

void QuitableActivity::FindExitButton() {
  if (const auto popups = presentation::PopupController::Instance()) m_exitBtn = popups->PauseButton();
}

void QuitableActivity::DismissExitButton() const {
  if (m_exitBtn) m_exitBtn->ResetTriggerActions(true);
}

}  // namespace world
