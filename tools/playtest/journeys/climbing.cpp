#include "playtest/journeys/climbing.h"

#include "minigames/jumper/jumper_platform_maker.h"
#include "minigames/jumper/jumper_player_controller.h"
#include "playtest/journeys/gardening.h"
#include "playtest/journeys/walking.h"

namespace playtest {
namespace {

using minigames::JumperPlatformMaker;
using minigames::MinigameBase;

constexpr float JUMP_TIME = 0.33f;
/// For a fade or a popup's entrance.
constexpr float SETTLING_TIME = 1;

}  // namespace

void BeginClimb(Player& player, world::Activity& launcher) {
  BeginActivity(player, launcher);
  player.WaitUntil("the climb to begin", [] {
    const auto climber = MinigameBase::Instance().As<minigames::JumperPlayerController>();
    return climber && climber->IsReady();
  });
  player.Wait(SETTLING_TIME);
}

void Jump(Player& player, bool isCorrect, float thinkingTime) {
  player.Wait(thinkingTime);
  const bool isLeft = JumperPlatformMaker::Instance()->GetNextPlatformDirection() == minigames::ScreenPosition::Left;
  player.Tap(isLeft == isCorrect ? "LeftHalf" : "RightHalf");
  player.Wait(JUMP_TIME);
}

void WinClimb(Player& player, float thinkingTime) {
  for (int left = JumperPlatformMaker::Instance()->PlatformCount(); left >= 0; --left) {
    if (JumperPlatformMaker::Instance()->NextPlatformExists()) Jump(player, true, thinkingTime);
  }
  player.WaitUntilShown("PopupWin/OkButton");
  player.Wait(SETTLING_TIME);
  player.Tap("PopupWin/OkButton");
  player.WaitUntil("the climb to close", [] { return !MinigameBase::Instance(); });
  WaitUntilFree(player);
}

}  // namespace playtest
