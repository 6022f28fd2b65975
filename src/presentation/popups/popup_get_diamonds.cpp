/*
 * Runs one popup from opening to destruction. Initialize must come first, because Show and Hide
 * use the backdrop and board that it finds. Hide starts both closing animations, and the end of
 * the board's destroys the popup through Closed. A watched video takes the same way out and then
 * announces the diamonds.
 */
#include "presentation/popups/popup_get_diamonds.h"

#include "core/foundation/config.h"
#include "engine/ui/canvas.h"
#include "presentation/hud/ui_buttons_controller.h"
#include "presentation/popups/popup_get_diamonds_backdrop.h"
#include "presentation/popups/popup_get_diamonds_board.h"
#include "presentation/popups/popup_get_diamonds_watch_ad_btn.h"

namespace presentation {

void PopupGetDiamonds::Describe(Fields<PopupGetDiamonds>& fields) {
  fields.Optional("diamondRewardCount", &PopupGetDiamonds::m_diamondRewardCount);
  fields.Optional("diamondLocation", &PopupGetDiamonds::m_diamondLocation);
}

void PopupGetDiamonds::Initialize() {
  Canvas& canvas = *GetComponent<Canvas>();
  canvas.camera = Camera::Main();
  canvas.sortingLayer = SortingLayer::Named("UI");

  m_backdrop = GetComponentInChildren<PopupGetDiamondsBackdrop>();
  m_board = GetComponentInChildren<PopupGetDiamondsBoard>();
  m_backdrop->Initialize(ANIM_DURATION);
  m_board->Initialize(ANIM_DURATION);
  GetComponentInChildren<PopupGetDiamondsWatchAdBtn>()->Initialize(Bind(this, &PopupGetDiamonds::OnWatched));
}

void PopupGetDiamonds::Show(Callback onClose) {
  m_hold.Take();
  UIButtonsController::DisableButtons();
  m_onClose = std::move(onClose);
  m_backdrop->Show();
  m_board->Show();
  // The backdrop is a close button too, so a click beside the board also ends in Hide.
  for (const auto& closer : GetComponentsInChildren<PopupGetDiamondsCloseBtn>()) {
    closer->AddTriggerAction(Bind(this, &PopupGetDiamonds::Hide));
  }
}

void PopupGetDiamonds::Hide() {
  m_hold.Release();
  UIButtonsController::EnableButtons();
  m_backdrop->Hide();
  m_board->Hide(Bind(this, &PopupGetDiamonds::Closed));
  // A video begun now would end after the popup, and pay nobody.
  if (!core::Config::DEBUG) GetComponentInChildren<PopupGetDiamondsWatchAdBtn>()->SetEnabled(false);
  // Runs as the closing animation starts, not when it ends.
  if (m_onClose) m_onClose();
}

void PopupGetDiamonds::OnWatched() {
  Hide();
  // The popup still exists here, since Hide destroys it only once the board has scaled out.
  OnDiamondsWon.Raise(m_rewardSpawnPosition, m_diamondRewardCount, m_diamondLocation);
}

}  // namespace presentation
