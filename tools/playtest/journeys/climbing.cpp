/*
 * Plays the climbing minigame through taps on the left and right halves of the screen. Beginning
 * waits until the controller reports ready, each jump asks the platform maker which side comes
 * next, and winning repeats that before closing the popup.
 */
#include "playtest/journeys/climbing.h"

#include "minigames/jumper/jumper_platform_maker.h"
#include "minigames/jumper/jumper_player_controller.h"
#include "playtest/journeys/gardening.h"
#include "playtest/journeys/walking.h"
#include "playtest/sight.h"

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

void Jump(Player& player, bool isCorrect, float thinkingTime, Vec2 miss) {
  player.Wait(thinkingTime);
  // Must be read after the thinking time and before the tap. With the platform on the right and
  // isCorrect false, false == false picks LeftHalf, the wrong side.
  const bool isLeft = JumperPlatformMaker::Instance()->GetNextPlatformDirection() == minigames::ScreenPosition::Left;
  player.Tap(PixelOf(*FindObject(isLeft == isCorrect ? "LeftHalf" : "RightHalf")) + miss);
  player.Wait(JUMP_TIME);
}

void WinClimb(Player& player, float thinkingTime, Vec2 miss) {
  // Runs one pass more than the count, so 10 gives 11; passes without a next platform do nothing.
  for (int left = JumperPlatformMaker::Instance()->PlatformCount(); left >= 0; --left) {
    if (JumperPlatformMaker::Instance()->NextPlatformExists()) Jump(player, true, thinkingTime, miss);
  }
  player.WaitUntilShown("PopupWin/OkButton");
  player.Wait(SETTLING_TIME);
  player.Tap(PixelOf(*FindObject("PopupWin/OkButton")) + miss);
  player.WaitUntil("the climb to close", [] { return !MinigameBase::Instance(); });
  WaitUntilFree(player);
}

}  // namespace playtest
