#include "playtest/journeys/leaving.h"

#include "app/game.h"
#include "engine/input/input.h"
#include "engine/input/pointer_handlers.h"
#include "engine/input/pointer_system.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "minigames/frame/minigame_base.h"
#include "playtest/journeys/journeys.h"
#include "playtest/journeys/tutorial.h"
#include "playtest/journeys/walking.h"
#include "playtest/monkey.h"
#include "playtest/sight.h"
#include "presentation/popups/popup.h"
#include "presentation/popups/popup_controller.h"

namespace playtest {

constexpr int LEAVING_TRIES = 20;
constexpr float LEAVING_PAUSE = 1.5f;
/// How long a scene that has just loaded may keep hold of the creature before the back key is tried.
constexpr float FREEING_TIME = 5;

namespace {

/// One move towards the way out of a minigame.
void TryLeavingTheMinigame(Player& player) {
  if (IsShown("PopupPause/LeaveButton")) {
    player.Tap("PopupPause/LeaveButton");
  } else if (IsShown("PopupWin/OkButton")) {
    player.Tap("PopupWin/OkButton");
  } else if (IsShown("PopupLose/LeaveButton")) {
    player.Tap("PopupLose/LeaveButton");
  } else if (IsShown("RaftPause")) {
    // The raft ride takes no back key.
    player.Tap("RaftPause");
  } else {
    player.PressKey("Escape");
  }
  player.Wait(LEAVING_PAUSE);
}

/// The button that a child would take to shut a window: its no, OK or close button, if one is shown.
Ref<Object> FindClosingButton(const Object& window) {
  const auto parts = window.GetComponentsInChildren<Component>();
  for (const std::string_view name : {"NoButton", "OkButton", "Close"}) {
    for (const Ref<Component>& part : parts) {
      if (!dynamic_cast<const ClickHandler*>(part.Get())) continue;
      Object& owner = part->Owner();
      const bool fits = name == "Close" ? owner.name.starts_with(name) : owner.name == name;
      if (fits && IsShown(&owner)) return &owner;
    }
  }
  return nullptr;
}

/// Closes the window that takes all input, as a child would: by its closing button, else by the back key.
void CloseTheWindow(Player& player, const Object& window) {
  if (const Ref<Object> button = FindClosingButton(window)) return player.Tap(*button);
  player.PressKey("Escape");
}

/// A panel over the middle of the screen that has a way to shut it, such as the board of every egg. It takes the taps
/// meant for the ground without holding all input as a window does.
Ref<Object> FindCoveringPanel() {
  const PointerHit hit = PointerSystem::HitAt(FlipVertically(Screen::Size() / 2.0f));
  if (!hit.isUi) return nullptr;
  // The outermost canvas that holds what was hit.
  Ref<Object> panel;
  for (Ref<Object> at = hit.object; at; at = at->Parent()) {
    if (at->GetComponent<Canvas>()) panel = at;
  }
  return panel && FindClosingButton(*panel) ? panel : nullptr;
}

/// Whether the creature comes free by itself in a little while, with no window taking the input in between.
bool ComesFree(Player& player) {
  for (float waited = 0; waited < FREEING_TIME && !CanWalk() && !Input::Modal(); waited += Time::STEP) player.Step();
  return CanWalk();
}

}  // namespace

void MonkeyThenLeaveTheMinigame(Player& player, int moves) {
  using minigames::MinigameBase;
  Monkey monkey(player);
  for (int step = 0; step < moves && MinigameBase::Instance(); ++step) monkey.Play(1);
  for (int tries = 0; tries < LEAVING_TRIES && MinigameBase::Instance(); ++tries) TryLeavingTheMinigame(player);
}

namespace {

/// Leaves the title, the first run, a game or a window, as a child would, until the creature is free on an island or
/// at Home.
void LeaveWhateverIsOpen(Player& player) {
  for (int tries = 0; tries < LEAVING_TRIES; ++tries) {
    // A window over the title or a game would swallow every tap meant for what lies under it.
    if (const Ref<Object> window = Input::Modal()) {
      CloseTheWindow(player, *window);
    } else if (Scenes::Active().Name() == app::MENU_SCENE) {
      StartPlaying(player);
    } else if (Scenes::Active().Name() == "Tutorial") {
      PlayTheTutorial(player);
    } else if (minigames::MinigameBase::Instance()) {
      TryLeavingTheMinigame(player);
    } else if (const Ref<Object> panel = FindCoveringPanel()) {
      CloseTheWindow(player, *panel);
    } else if (!ComesFree(player)) {
      // Pressing it at once would leave a scene that is still letting go of the creature for the title.
      if (!Input::Modal()) player.PressKey("Escape");
    } else {
      break;
    }
    player.Wait(LEAVING_PAUSE);
  }
}

}  // namespace

void GoHome(Player& player) {
  // A game that the creature passes on its way to the ship may take it in, as a tap on its picture would.
  for (int tries = 0; tries < LEAVING_TRIES; ++tries) {
    LeaveWhateverIsOpen(player);
    if (TrySailingTo(player, "Home")) return;
  }
  throw PlayFailure(
      fmt::format("games kept taking the creature on its way home, last into {}", Scenes::Active().Name()));
}

int OpenPopups() {
  const auto popups = presentation::PopupController::Instance();
  return popups ? static_cast<int>(popups->GetComponentsInChildren<presentation::Popup>().size()) : 0;
}

}  // namespace playtest
