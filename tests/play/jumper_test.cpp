#include "minigames/jumper/jumper.h"

#include "core/saves/game_data.h"
#include "core/saves/island/island_activity_data.h"
#include "play.h"
#include "playtest/journeys/climbing.h"
#include "playtest/journeys/walking.h"

namespace playtest {
namespace {

void PlayClimb(const std::function<void(Player&, world::Activity&)>& run) {
  Play({.scene = "Climbs", .usesTestAssets = true}, [&](Player& player) {
    WaitUntilFree(player);
    world::Activity& launcher = *Object::Find("Main/Cactus")->GetComponent<minigames::Jumper>();
    BeginClimb(player, launcher);
    run(player, launcher);
  });
}

void Choose(Player& player, const char* button) {
  player.WaitUntilShown(button);
  player.Wait(1);
  player.Tap(button);
  player.WaitUntilGone(button);
}

TEST(Jumper, ASlowPlayerWinsAndIsBackOnTheIsland) {
  PlayClimb([](Player& player, world::Activity& launcher) {
    WinClimb(player, 1.5f);
    EXPECT_TRUE(launcher.IsActivityCompleted());
    EXPECT_EQ(launcher.Data()->completedCount, 1);
    WalkTo(player, {0, 0, -8});
  });
}

TEST(Jumper, AWrongJumpAndACollapseCanBeContinuedAndLeavingPaysNothing) {
  PlayClimb([](Player& player, world::Activity& launcher) {
    Jump(player, false);
    Choose(player, "PopupAdToContinue/WatchButton");
    player.Wait(8);
    EXPECT_EQ(player.CountEvents("sound JumperFall"), 1);
    Jump(player);
    Choose(player, "PopupAdToContinue/WatchButton");
    player.Wait(8);
    Choose(player, "JumperPause");
    Choose(player, "PopupPause/LeaveButton");
    player.WaitUntil("the launcher to wait again", [&] { return launcher.IsActivityWaiting(); });
    EXPECT_EQ(launcher.Data()->completedCount, 0);
    WalkTo(player, {0, 0, -8});
  });
}

TEST(Jumper, EachIslandsClimbPaysItsFirstGift) {
  const std::pair<const char*, const char*> gifts[] = {
      {"Jungle", "Giraffe"}, {"Desert", "Rhino"}, {"Ice", "NatureFluffyElf"}, {"Fairytale", "PrincessFluffycrown"}};
  for (const auto& [island, egg] : gifts) {
    Play({.scene = island}, [](Player& player) {
      WaitUntilFree(player);
      const int carried = core::GameData::GetCarryingItemsData()->totalItems;
      BeginClimb(player, *FindObject("@Jumper")->GetComponent<minigames::Jumper>());
      WinClimb(player);
      player.WaitUntil("the gift box", [&] { return core::GameData::GetCarryingItemsData()->totalItems > carried; });
    });
    EXPECT_THAT(ReadSave("CharacterData_saved.json"), testing::HasSubstr(egg));
  }
}

}  // namespace
}  // namespace playtest
