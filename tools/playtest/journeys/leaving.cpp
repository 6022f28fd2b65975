#include "playtest/journeys/leaving.h"

#include "minigames/frame/minigame_base.h"
#include "playtest/monkey.h"
#include "playtest/sight.h"
#include "presentation/popups/popup.h"
#include "presentation/popups/popup_controller.h"

namespace playtest {

constexpr int LEAVING_TRIES = 20;
constexpr float LEAVING_PAUSE = 1.5f;

void MonkeyThenLeaveTheMinigame(Player& player, int moves) {
  using minigames::MinigameBase;
  Monkey monkey(player);
  for (int step = 0; step < moves && MinigameBase::Instance(); ++step) monkey.Play(1);
  for (int tries = 0; tries < LEAVING_TRIES && MinigameBase::Instance(); ++tries) {
    if (IsShown("PopupPause/LeaveButton")) {
      player.Tap("PopupPause/LeaveButton");
    } else if (IsShown("PopupWin/OkButton")) {
      player.Tap("PopupWin/OkButton");
    } else {
      player.PressKey("Escape");
    }
    player.Wait(LEAVING_PAUSE);
  }
}

int OpenPopups() {
  const auto popups = presentation::PopupController::Instance();
  return popups ? static_cast<int>(popups->GetComponentsInChildren<presentation::Popup>().size()) : 0;
}

}  // namespace playtest
