/*
 * Raises residents in the yard and the village by playing the game, from egg to infant to grown,
 * and checks their wishes, their food and the hatchery board. Each test first writes a save in
 * which incubation and the last meal date from one fixed moment, then starts the game at that
 * moment or some seconds later: the gap decides whether an egg is ready or a resident hungry.
 * Results are read from the save, the wallet and the objects on the screen.
 */
#include <set>

#include <fmt/ranges.h>

#include "core/foundation/home_config.h"
#include "core/saves/home/home_island_data.h"
#include "core/wallet/wallet.h"
#include "engine/ui/label.h"
#include "home/babies/baby_wuffet.h"
#include "home/babies/baby_wuffet_animations.h"
#include "home/babies/baby_wuffet_thought_bubble.h"
#include "home/board/hatchery_board_egg.h"
#include "home/food/ui_home_canvas.h"
#include "play.h"
#include "playtest/journeys/feeding.h"
#include "playtest/journeys/village.h"
#include "playtest/journeys/walking.h"

namespace playtest {
namespace {

using home::BabyWuffet;
using home::BabyWuffetWish;
using home::HatcheryBookSlotState;
using ResidentStatus = core::ResidentData::ResidentStatus;
using enum ResidentStatus;

// A resident that ate this many seconds ago wishes for food again; one that has just eaten wishes
// for nothing.
constexpr int SATED_TIME = 600;

/// Each began its 125 seconds of incubation, and last ate, at the moment when the runs start.
void SeedResidents(std::initializer_list<std::pair<const char*, ResidentStatus>> residents) {
  std::vector<std::string> houses;
  for (const auto& [skin, status] : residents) {
    // Doubled braces come out single. The finished houses enter the next format as arguments,
    // where their braces are not read again.
    houses.push_back(fmt::format(
        R"({{"houseID": {0}, "residentData": {{"skin": "{1}", "status": {2}, "hatchDuration": 125, "timestamp": "{3}", "feedTS": "{3}"}}}})",
        core::HomeConfig::GetHouseNumber(skin), skin, static_cast<int>(status), PlayOptions().now.ToString()));
  }
  WriteSave("HomeIslandData_saved.json",
            fmt::format(R"({{"visited": true, "housesData": [{}]}})", fmt::join(houses, ",")));
}

void PlayInYard(double secondsLater, const std::function<void(Player&)>& run) {
  Play({.now = PlayOptions().now.AddSeconds(secondsLater), .scene = "Yard", .usesTestAssets = true},
       [&](Player& player) {
         WaitUntilFree(player);
         player.Wait(1);
         run(player);
       });
}

// Reads the file anew, so it tells what the game has written and not what it holds in memory. The
// skin must be among the saved residents.
ResidentStatus SavedStatus(const char* skin) {
  core::HomeIslandData island;
  island.ReadFromFile();
  return island.GetResidentData(skin)->Status();
}

int Diamonds() { return core::Wallet::Instance()->DiamondBalance(); }

HatcheryBookSlotState StateOf(const char* slot) {
  return Object::Find(slot)->GetComponent<home::HatcheryBoardEgg>()->CurrentState();
}

void TapAndWait(Player& player, Target target) {
  player.Tap(target);
  player.Wait(1);
}

TEST(Babies, AnEggIsCrackedAndItsInfantFedAndGrown) {
  SeedResidents({{"Zebra", WAITING_TO_HATCH}});
  PlayInYard(SATED_TIME, [](Player& player) {
    EXPECT_TRUE(IsShown("BoardButton/Badge"));
    TapAndWait(player, "@Hatchbot9000");
    // The number of taps is not fixed: the loop ends as soon as the infant exists, and after eight
    // at the latest.
    for (int tap = 0; tap < 8 && !FindBaby("Zebra"); ++tap) TapAndWait(player, "@Hatchbot9000");
    EXPECT_EQ(SavedStatus("Zebra"), BABY);

    TapAndWait(player, FindBaby("Zebra")->Owner());
    EXPECT_EQ(SavedStatus("Zebra"), BABY) << "it must eat first";
    EXPECT_FALSE(CanWalk());

    const int before = Diamonds();
    FeedAndGrow(player, "Zebra");
    EXPECT_EQ(SavedStatus("Zebra"), GROWN);
    player.WaitUntil("the diamond", [&] { return Diamonds() == before + 1; });
    player.WaitUntilShown("HomeButton");
    EXPECT_FALSE(IsShown("BoardButton/Badge"));
  });
}

TEST(Babies, NeighboursInTheVillageAreRaisedOneAfterAnother) {
  SeedResidents({{"Tiger", HATCHING}, {"Zebra", HATCHING}, {"Koala", HATCHING}});
  Play({.scene = "Home"}, [](Player& player) {
    for (const char* skin : {"Tiger", "Zebra", "Koala"}) {
      HatchEgg(player, skin);
      FeedAndGrow(player, skin);
      EXPECT_EQ(SavedStatus(skin), GROWN);
    }
  });
}

TEST(Babies, AnInfantLeftInBedTakesOneMealOfAnythingAndIsSoonHungryAgain) {
  SeedResidents({{"Zebra", BABY}});
  PlayInYard(SATED_TIME, [](Player& player) {
    // The reference is used again after FeedAndGrow, so the same object must live on as the infant
    // grows.
    const BabyWuffet& baby = *FindBaby("Zebra");
    player.Wait(4);
    const int before = Diamonds();
    GiveFood(player, "Bottle", baby);
    player.WaitUntil("the meal to end", [&] { return WishOf(baby) == BabyWuffetWish::Grow; });

    const Vec2 place = PixelOf(*FindObject("Lemon"));
    GiveFood(player, "Lemon", baby);
    player.Wait(0.5f);
    // An infant that has eaten refuses a second food, which must be back where it was picked up,
    // to within a pixel.
    EXPECT_LT(glm::distance(PixelOf(*FindObject("Lemon")), place), 1);

    FeedAndGrow(player, "Zebra");
    player.Wait(4);
    // The egg test gains a diamond by growing its infant; this one, an infant already when the
    // save was seeded, brings none.
    EXPECT_EQ(Diamonds(), before);
    EXPECT_TRUE(IsShown(fmt::format("{}Wish", EnumName(WishOf(baby)))));
  });
}

TEST(Babies, ALockedFoodOpensByVideoForOneMeal) {
  SeedResidents({{"Zebra", GROWN}});
  PlayInYard(0, [](Player&) { EXPECT_EQ(WishOf(*FindBaby("Zebra")), BabyWuffetWish::None); });
  PlayInYard(SATED_TIME, [](Player& player) {
    const BabyWuffet& baby = *FindBaby("Zebra");
    EXPECT_FALSE(IsShown("Taco"));
    for (const auto outcome : {platform::VideoOutcome::Unavailable, platform::VideoOutcome::Skipped}) {
      player.SetVideoOutcome(outcome);
      player.Tap("Apple");
      // Leaves time for a video to end, so the Apple is offered once the outcome is settled, and
      // its lock must still hold.
      player.Wait(8);
      GiveFood(player, "Apple", baby);
      EXPECT_NE(WishOf(baby), BabyWuffetWish::None);
    }

    player.SetVideoOutcome(platform::VideoOutcome::Paid);
    player.Tap("Apple");
    player.WaitUntilGone("FoodLock");
    player.Wait(1);
    GiveFood(player, "Apple", baby);
    EXPECT_EQ(WishOf(baby), BabyWuffetWish::None);
    player.WaitUntilShown("Apple/FoodLock");
    EXPECT_TRUE(CanWalk());
  });
  // This is 900 seconds after the seeded meal but at most 300 after the Apple, given in the run
  // that began at 600: no wish means that the meal was saved.
  PlayInYard(SATED_TIME * 1.5, [](Player&) { EXPECT_EQ(WishOf(*FindBaby("Zebra")), BabyWuffetWish::None); });
}

TEST(Babies, EveryWishCanBeGrantedInItsAreaAndAnInfantsWithoutAVideo) {
  SeedResidents({{"Zebra", GROWN}});
  PlayInYard(0, [](Player& player) {
    using enum core::HomeType;
    const BabyWuffet& baby = *FindBaby("Zebra");
    const auto animations = baby.GetComponent<home::BabyWuffetAnimations>();
    for (const auto animation : EnumValues<home::BabyAnimations>()) {
      EXPECT_NO_THROW(animations->DurationOf(animations->GetAnimationName(animation)));
    }

    const auto bubble = baby.GetComponentInChildren<home::BabyWuffetThoughtBubble>();
    for (const core::HomeType area : {Jungle, Desert, Ice, FairyTale, DailyBonus}) {
      home::UIHomeCanvas::ShowFoodByHomeType(area);
      std::set<BabyWuffetWish> ofInfants, ofGrown;
      // The wishes are drawn at random, so the sets fill by repetition. With four equally likely
      // ones, 60 draws miss a given one with a chance of 0.75^60, about 3 in 100 million.
      for (int draw = 0; draw < 60; ++draw) {
        ofInfants.insert(bubble->ShowFoodByAreaBaby(area));
        ofGrown.insert(bubble->ShowFoodByAreaGrown(area));
      }
      EXPECT_EQ(ofInfants.size(), 2);
      EXPECT_EQ(ofGrown.size(), 4);
      for (const BabyWuffetWish wish : ofGrown) {
        const std::string food(EnumName(wish));
        bubble->Appear(wish);
        player.Wait(0.5f);
        EXPECT_TRUE(IsShown(food) && IsShown(food + "Wish")) << food;
        // A food that infants wish for must carry no lock; one that only the grown wish for may.
        EXPECT_FALSE(ofInfants.contains(wish) && IsShown(food + "/FoodLock")) << food;
      }
    }
  });
}

TEST(HatcheryBoard, ShowsEachStageAndCountsAnEggDown) {
  SeedResidents({{"Tiger", GROWN}, {"Koala", HATCHING}});
  // Of the 125 seconds 110 are gone, so about 15 remain: Koala is still hatching, with less than a
  // minute on its timer.
  PlayInYard(110, [](Player& player) {
    EXPECT_FALSE(IsShown("BoardButton/Badge"));
    TapAndWait(player, "BoardButton");
    EXPECT_FALSE(CanWalk());
    EXPECT_EQ(StateOf("TigerSlot"), HatcheryBookSlotState::Completed);
    EXPECT_EQ(StateOf("ZebraSlot"), HatcheryBookSlotState::Locked);
    EXPECT_EQ(StateOf("KoalaSlot"), HatcheryBookSlotState::Hatching);
    EXPECT_TRUE(FindObject("KoalaSlot/Timer/Time")->GetComponent<Label>()->text.starts_with("00:"));
    EXPECT_TRUE(IsShown("KoalaSlot/Timer"));

    const Vec2 top = PixelOf(*FindObject("TigerSlot"));
    player.Drag("FluffyDeerSlot", "JungleFlowerSlot");
    player.Wait(1);
    EXPECT_LT(PixelOf(*FindObject("TigerSlot")).y, top.y - 100);
    TapAndWait(player, "CloseBoardButton");
    EXPECT_TRUE(CanWalk());

    // 110 + 20 passes 125, so the egg becomes ready while the board is closed. The next opening
    // must show the new stage, and the list back at its start despite the drag.
    player.MoveClock(20);
    TapAndWait(player, "BoardButton");
    EXPECT_NEAR(PixelOf(*FindObject("TigerSlot")).y, top.y, 1);
    EXPECT_EQ(StateOf("KoalaSlot"), HatcheryBookSlotState::Ready);
    EXPECT_TRUE(IsShown("KoalaSlot/Sign"));
    EXPECT_FALSE(IsShown("KoalaSlot/Timer"));

    // Opened again while it is still shrinking away.
    player.Tap("CloseBoardButton");
    player.Wait(0.3f);
    EXPECT_TRUE(IsShown("BoardButton/Badge"));
    TapAndWait(player, "BoardButton");
    // By now the interrupted closing would have run its course; it must not take the reopened
    // board away with it.
    EXPECT_TRUE(IsShown("CloseBoardButton"));
  });
}

}  // namespace
}  // namespace playtest
