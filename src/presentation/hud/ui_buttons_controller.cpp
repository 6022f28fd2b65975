/*
 * Shows and hides a scene's buttons together with the foods and the currency bars. The static
 * calls that do so find the current strip, tell listeners through events and pass the change on to
 * UI, while Enable and Disable handle the buttons and act only when m_isDisabled changes. A static
 * latch, which outlasts the strip, makes EnableButtons do nothing until EnableButtonsStrictly
 * lifts it.
 */
#include "presentation/hud/ui_buttons_controller.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "presentation/hud/home_button.h"
#include "presentation/hud/ui.h"

namespace presentation {

namespace {

constexpr float RATING_BUTTON_SCALE = 1.5f;
constexpr float RATING_BUTTON_TIME = 0.5f;

}  // namespace

// Defined here because typeid needs the full definition of HomeButton, which the header does not
// include.
std::vector<std::type_index> UIButtonsController::s_hiddenForGiftUnwrapping{typeid(HomeButton)};

void UIButtonsController::Describe(Fields<UIButtonsController>& fields) {
  fields.Optional("fiveStar", &UIButtonsController::m_fiveStar);
}

void UIButtonsController::Created() {
  Singleton::Created();
  m_buttonList = GetComponentsInChildren<AnimatableButton>(Search::All);
  m_currentCanvas = GetComponent<Canvas>();
}

void UIButtonsController::Update() {
  if (m_currentCanvas && !m_currentCanvas->camera) m_currentCanvas->camera = Camera::Main();
}

void UIButtonsController::EnableButtons() {
  const Ref<UIButtonsController> strip = Instance();
  if (!strip || s_isHiddenStrictly) return;
  // This, the events and the call to UI run even when the strip is already enabled; only the
  // buttons are skipped then.
  strip->ScaleRatingButton(RATING_BUTTON_SCALE);
  Log::Info("Enable all UI buttons");
  OnShowFoods.Raise();
  strip->Enable();
  UI::EnableUI();
  OnButtonsAppear.Raise();
}

void UIButtonsController::DisableButtons(bool hide) {
  const Ref<UIButtonsController> strip = Instance();
  if (!strip) return;
  strip->ScaleRatingButton(0);
  Log::Info("Disabling all UI buttons");
  OnHideFoods.Raise();
  strip->Disable(hide);
  UI::DisableUI();
  OnButtonsHide.Raise();
}

void UIButtonsController::DisableButtonsStrictly() {
  if (!Instance()) return;
  s_isHiddenStrictly = true;
  HideUIImmediate();
}

void UIButtonsController::EnableButtonsStrictly() {
  if (!Instance()) return;
  // The latch must fall first, since EnableButtons returns at once while it is set.
  s_isHiddenStrictly = false;
  EnableButtons();
}

void UIButtonsController::HideUIImmediate() {
  const Ref<UIButtonsController> strip = Instance();
  if (!strip) return;
  for (const Ref<AnimatableButton>& button : strip->m_buttonList) {
    if (button) button->HideImmediately();
  }
  // Set by hand because the loop goes round Disable. Without it a later Enable would take the
  // buttons for shown and return without bringing them back.
  strip->m_isDisabled = true;
  OnHideFoods.Raise();
  UI::HideImmediately();
}

void UIButtonsController::PrepareButtonsForGiftUnwrapping() {
  const Ref<UIButtonsController> strip = Instance();
  if (!strip) return;
  // Marks the strip as disabled, so the next Enable also restores the buttons hidden below. If it
  // was disabled already this does nothing, but the loop still hides its buttons.
  strip->Disable(false);
  UI::DisableKeys();
  OnHideFoods.Raise();
  for (const Ref<AnimatableButton>& button : strip->m_buttonList) {
    if (button && IsAmong(*button, s_hiddenForGiftUnwrapping)) button->Hide();
  }
}

Vec3 UIButtonsController::DressUpButtonPos() {
  if (!Instance()) return Vec3(0);
  for (const Ref<AnimatableButton>& button : Instance()->m_buttonList) {
    // The first match in the order of the list wins.
    if (button && IsAmong(*button, s_dressUpButtons)) return button->Owner().Position();
  }
  return Vec3(0);
}

bool UIButtonsController::IsAmong(const AnimatableButton& button, const std::vector<std::type_index>& types) {
  // On a reference to a polymorphic class, typeid gives the object's own class at run time, so the
  // comparison is exact.
  return std::find(types.begin(), types.end(), std::type_index(typeid(button))) != types.end();
}

void UIButtonsController::Enable() {
  if (!m_isDisabled) return;
  for (const Ref<AnimatableButton>& button : m_buttonList) {
    if (!button) continue;
    button->Enable();
    button->Appear();
  }
  m_isDisabled = false;
}

void UIButtonsController::Disable(bool hide) {
  if (m_isDisabled) return;
  m_isDisabled = true;
  for (const Ref<AnimatableButton>& button : m_buttonList) {
    if (button) hide ? button->Hide() : button->Disable();
  }
}

void UIButtonsController::ScaleRatingButton(float scale) const {
  // A scale of 0 shrinks the button out of sight, and 1.5 brings it back.
  if (m_fiveStar) Tween::Scale(m_fiveStar, scale, RATING_BUTTON_TIME);
}

}  // namespace presentation
