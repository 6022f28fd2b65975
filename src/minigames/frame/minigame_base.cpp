/*
 * Frames a minigame's scene from its opening to its result. Created hides the island's bars, fades
 * in and wires the pause button; Win, Lose and leaving from the pause popup all end in the virtual
 * Complete, which brings the bars back.
 */
#include "minigames/frame/minigame_base.h"

#include "core/scene_flow/black_fader.h"
#include "presentation/hud/ui.h"
#include "presentation/popups/popup_controller.h"

namespace minigames {

using presentation::PopupController;
using presentation::UI;

void MinigameBase::Describe(Fields<MinigameBase>& fields) {
  fields.Optional("pauseButton", &MinigameBase::m_pauseButton);
}

void MinigameBase::Created() {
  Singleton::Created();
  UI::DiamondBarSetActive(false);
  UI::KeysBarSetActive(false);
  if (UI::Fader()) UI::Fader()->FadeFromBlack();
  if (m_pauseButton) m_pauseButton->AddTriggerAction(this, [this] { Pause(true); });
}

void MinigameBase::Destroyed() {
  if (m_pauseButton) m_pauseButton->ResetTriggerActions(true);
}

void MinigameBase::ShowQuitButton() {
  if (m_pauseButton) m_pauseButton->Appear();
}

void MinigameBase::HideQuitButton() {
  if (m_pauseButton) m_pauseButton->Hide();
}

void MinigameBase::Pause(bool showPausePopup) {
  // While the game is paused no second popup opens. Pause(false) sets the flag alone, so a
  // Pause(true) after it shows nothing until Unpause.
  if (showPausePopup && !m_isPaused) {
    // The back key can pause a game that is already won, and leaving it then must not take the win away.
    PopupController::ShowPopupPause(Bind(this, [this] { Complete(m_hasWon); }), Bind(this, &MinigameBase::Unpause));
  }
  m_isPaused = true;
}

void MinigameBase::Unpause() {
  m_isPaused = false;
  ShowQuitButton();
}

void MinigameBase::Win() {
  // Marked before the popup opens, so that a pause from then on already reports a win.
  MarkWon();
  HideQuitButton();
  PopupController::ShowPopupWin({});
  Complete(true);
}

void MinigameBase::Lose() {
  HideQuitButton();
  Complete(false);
}

void MinigameBase::Complete(bool /*success*/) {
  // Undoes what Created hid, which is why an override has to call this one too.
  UI::DiamondBarSetActive(true);
  UI::KeysBarSetActive(true);
}

}  // namespace minigames
