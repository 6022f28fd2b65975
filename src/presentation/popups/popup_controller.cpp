/*
 * Opens the dialogs that are asked for through call events, and keeps the pause button and the
 * canvas working from scene to scene. The pause, lose, win and ad popups go through Open, which
 * picks a template by class, creates it below the controller and gives it the fader; the caller's
 * callbacks are then added to the popup's own events. Scene changes also drive it: a load starts a
 * search for a usable camera, and an unload destroys the popups still open.
 */
#include "presentation/popups/popup_controller.h"

#include "appshell/ads/ad_utils.h"
#include "core/scene_flow/black_fader.h"
#include "core/scene_flow/scene_loader.h"
#include "engine/scene/template_root.h"
#include "engine/ui/canvas.h"
#include "presentation/buttons/animatable_button.h"
#include "presentation/hud/banner_clearance.h"
#include "presentation/hud/home_button.h"
#include "presentation/hud/ui.h"
#include "presentation/popups/popup_ad_to_continue.h"
#include "presentation/popups/popup_lose.h"
#include "presentation/popups/popup_pause.h"
#include "presentation/popups/popup_win.h"

namespace presentation {

void PopupController::Describe(Fields<PopupController>& fields) {
  fields.Optional("availablePopups", &PopupController::m_availablePopups);
  fields.Optional("blackFader", &PopupController::m_blackFader);
  fields.Required("pauseButton", &PopupController::m_pauseButton);
}

void PopupController::Created() {
  Singleton::Created();
  // A duplicate must not get as far as the subscriptions below, or one call would open two popups.
  if (!IsInstance()) return;
  Owner().KeepAcrossLoads();
  m_canvas = GetComponent<Canvas>();
  m_canvasCamera = m_canvas->camera;
  // Noted before Update first moves the button, so that it stays the position without a banner.
  m_buttonPosY = m_pauseButton->GetComponent<UiRect>()->AnchoredPosition().y;

  core::SceneLoader::AddPersistentEvent(this, &PopupController::SearchForCamera);
  // Open popups are children of this kept object, so they would otherwise outlive the scene they
  // belong to.
  Scenes::OnUnloaded.Add(this, [this](const std::string&) { DestroyOpenPopups(); });
  // The back key can end an activity's scene, and this button would follow the player to the title screen.
  HomeButton::OnHomeButtonClicked.Add(this, [this] { m_pauseButton->ResetTriggerActions(true); });
  OnDiamondsPopupCall.Add(this, &PopupController::CallFreeDiamonds);
  OnPausePopupCall.Add(this, &PopupController::CallPausePopup);
  OnWinPopupCall.Add(this, &PopupController::CallWinPopup);
  OnLosePopupCall.Add(this, &PopupController::CallLosePopup);
  OnAdToContinueJumperPopupCall.Add(this, &PopupController::CallAdToContinuePopup<PopupAdToContinueJumper>);
  OnAdToContinueSpotCorrectPopupCall.Add(this, &PopupController::CallAdToContinuePopup<PopupAdToContinueSpotCorrect>);
}

void PopupController::Update() {
  KeepClearOfBanner(m_pauseButton->Owner(), m_buttonPosY, appshell::AdUtils::GetBannerRealSize().y);
}

template <class Kind>
Ref<Kind> PopupController::Open() {
  const auto found = std::ranges::find_if(m_availablePopups, RootHas<Kind>);
  if (found == m_availablePopups.end()) {
    Log::Error("Class {} was not assigned to the list: availablePopups", TypeName<Kind>());
    return nullptr;
  }
  // The HUD's fader is replaced after every visit to the title screen, which this controller outlives.
  if (!m_blackFader) m_blackFader = UI::Fader() ? UI::Fader() : Scenes::FindComponent<core::BlackFader>();
  // Creating it below the controller is what lets DestroyOpenPopups find it later.
  const Ref<Popup> popup = found->Instantiate(Owner());
  // May still be empty if no fader was found; the popup then changes scene without a fade.
  popup->blackFader = m_blackFader;
  return popup.As<Kind>();
}

void PopupController::CallPausePopup(Callback onLeave, Callback onContinue) {
  // Without a fitting template Open logs an error and returns nothing, and neither callback is
  // ever called. The lose, win and ad popups behave the same way.
  if (const Ref<PopupPause> popup = Open<PopupPause>()) {
    popup->OnLeaveChosen.Add(std::move(onLeave));
    popup->OnStayChosen.Add(std::move(onContinue));
  }
}

void PopupController::CallLosePopup(Callback onLeave, Callback onRetry) {
  if (const Ref<PopupLose> popup = Open<PopupLose>()) {
    popup->OnLeaveChosen.Add(std::move(onLeave));
    popup->OnRetryChosen.Add(std::move(onRetry));
  }
}

void PopupController::CallWinPopup(Callback onButtonPress) {
  if (const Ref<PopupWin> popup = Open<PopupWin>()) popup->OnButtonPress.Add(std::move(onButtonPress));
}

// One body serves both offers, since their events come from PopupAdToContinue. Only the class
// decides which template Open takes.
template <class Kind>
void PopupController::CallAdToContinuePopup(Callback onQuit, Callback onWatch) {
  if (const Ref<Kind> popup = Open<Kind>()) {
    popup->OnQuitChosen.Add(std::move(onQuit));
    popup->OnWatchChosen.Add(std::move(onWatch));
  }
}

void PopupController::SearchForCamera() {
  // Ends a search that is still running, so that loads in quick succession leave only one.
  m_cameraSearch.Stop();
  m_cameraSearch = StartRoutine(FindCamera());
}

Routine PopupController::FindCamera() {
  // A camera that is still active skips the loop and is set at once. One that is gone or inactive
  // is replaced by the main camera, which is tested a frame later, and this repeats until an
  // active one turns up.
  while (!m_canvasCamera || !m_canvasCamera->IsActiveAndEnabled()) {
    m_canvasCamera = Camera::Main();
    co_await NextFrame();
  }
  m_canvas->camera = m_canvasCamera;
}

void PopupController::DestroyOpenPopups() {
  for (const Ref<Popup>& popup : GetComponentsInChildren<Popup>()) popup->Owner().Destroy();
}

}  // namespace presentation
