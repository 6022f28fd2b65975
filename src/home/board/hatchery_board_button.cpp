/*
 * Opens the hatchery board on a click and runs the badge that tells of a ready egg. Started hands
 * this button to the board, which from then on calls ShowExclamationMark and HideExclamationMark.
 * Both are gated by m_newEventPresent, so a repeated call changes nothing. Opening disables the UI
 * buttons, and the board's OnClose enables them again.
 */
#include "home/board/hatchery_board_button.h"

#include "core/foundation/config.h"
#include "core/sound/sound_interface.h"
#include "engine/tween/tween.h"
#include "home/board/hatchery_board_controller.h"
#include "presentation/hud/ui_buttons_controller.h"

namespace home {
namespace {

using presentation::UIButtonsController;

constexpr float PULSE_SCALE = 1.1f;
constexpr float BADGE_TIME = 0.5f;

}  // namespace

void HatcheryBoardButton::Describe(Fields<HatcheryBoardButton>& fields) {
  fields.Base<AnimatableButton>();
  fields.Required("exclamationMark", &HatcheryBoardButton::m_exclamationMark);
}

void HatcheryBoardButton::Created() {
  AnimatableButton::Created();
  // Read before the badge is shrunk to 0, because Pulse needs the full size to return to.
  m_initScale = m_exclamationMark->LocalScale();
  m_exclamationMark->SetLocalScale(0);
}

void HatcheryBoardButton::Started() {
  const Ref<HatcheryBoardController> board = HatcheryBoardController::Instance();
  if (!board) return;
  AddTriggerAction(this, &HatcheryBoardButton::OpenBoard);
  board->OnClose.Add(UIButtonsController::EnableButtons);
  board->SetBoardButton(this);
}

void HatcheryBoardButton::OpenBoard() {
  HatcheryBoardController::Instance()->Open();
  if (core::Config::VERBOSE_LOGS) Log::Info("HatcheryBoardButton::TrackHatcheryBoardOpened CollectionBook, Opened");
  UIButtonsController::DisableButtons();
}

void HatcheryBoardButton::ShowExclamationMark() {
  if (m_newEventPresent) return;
  core::SoundInterface::PlaySoundOneShot(core::UISounds::Notification);
  m_newEventPresent = true;
  Tween::Cancel(m_exclamationMark);
  m_pulse = StartRoutine(Pulse());
}

void HatcheryBoardButton::HideExclamationMark() {
  if (!m_newEventPresent) return;
  // Stopped before the tween is cancelled, so the loop can't start another scale against the
  // shrink below.
  m_pulse.Stop();
  m_newEventPresent = false;
  Tween::Cancel(m_exclamationMark);
  Tween::Scale(m_exclamationMark, 0, BADGE_TIME);
}

Routine HatcheryBoardButton::Pulse() {
  while (m_newEventPresent) {
    // A badge of scale 1 swells to 1.1 and returns, one second a beat.
    co_await Tween::Scale(m_exclamationMark, m_initScale * PULSE_SCALE, BADGE_TIME);
    co_await Tween::Scale(m_exclamationMark, m_initScale, BADGE_TIME);
  }
}

}  // namespace home
