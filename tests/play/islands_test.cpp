#include <algorithm>
#include <set>

#include "core/saves/game_data.h"
#include "core/wallet/wallet.h"
#include "engine/render/ground/clearing.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/storage/journal.h"
#include "play.h"
#include "playtest/journeys/fighting.h"
#include "playtest/journeys/gardening.h"
#include "playtest/journeys/walking.h"
#include "playtest/monkey.h"
#include "world/activities/activity.h"
#include "world/activities/island_zone.h"
#include "world/areas/active_area_v2.h"
#include "world/eggs/island_egg.h"
#include "world/fights/defendable.h"
#include "world/fights/egg_bailout.h"
#include "world/flattened.h"
#include "world/rewards/diamond_chest_spawner.h"
#include "world/side_activities/side_activity.h"

namespace playtest {
namespace {

using core::GameData;
using testing::HasSubstr;
using world::EggBailout;

constexpr auto CHARACTER_FILE = "CharacterData_saved.json";

const std::map<std::string, std::vector<std::string>> CAGED_EGGS = {
    {"Jungle", {"Zebra", "JungleFlower"}},
    {"Desert", {"CactusFluff", "PinkyHeart", "FluffyCloudybear"}},
    {"Ice", {"FluffyFrost", "CottonCandyfluff", "FluffyDeer"}},
    {"Fairytale", {"RainbowFairyUnicat", "UnicatStarlight", "Butterfly"}},
};

template <class T>
T& Named(std::string_view path) {
  return *FindObject(path)->GetComponent<T>();
}

/// Whether a guard that strolls anywhere within its sphere stays out of the place behind its cage, where the cage and
/// the egg hide it from the child who must tap it. The view looks along +z.
bool StrollsInSight(const world::Defendable& guard, Vec3 cage) {
  // Half the cage's width and half a guard's, side by side.
  constexpr float HIDDEN_HALF_WIDTH = 2.5f;
  const Vec3 centre = guard.Owner().Position() - cage;
  const float across = std::max(0.0f, std::abs(centre.x) - HIDDEN_HALF_WIDTH);
  const float radius = guard.Radius();
  return across >= radius || centre.z + std::sqrt(radius * radius - across * across) < 0;
}

TEST(Rescue, AKillDuringTheEscapeKeepsTheEggAndPlainFightsFollow) {
  Play({.scene = "Jungle"}, [](Player& player) {
    WaitUntilFree(player);
    EXPECT_FALSE(FindObject("Main/Fight/Mouse"));
    EggBailout& rescue = Named<EggBailout>("Main/Rescue");
    WinFight(player, rescue);
    player.WaitUntil("the rescue to count", [&] { return rescue.IsActivityCompleted(); });
    Kill();
  });
  EXPECT_THAT(ReadSave(CHARACTER_FILE), HasSubstr(R"("skinName":"Zebra")"));
  Play({.scene = "Jungle"}, [](Player& player) {
    WaitUntilFree(player);
    EXPECT_FALSE(FindObject("Main/Rescue/Raccoon"));
    EXPECT_FALSE(IsShown("Main/Rescue/Floor"));
    EXPECT_EQ(FindObject("Item1")->GetComponentInChildren<world::IslandEgg>()->Skin(), "Zebra");
    RescueEgg(player, Named<EggBailout>("Sub1/Rescue"));
    SailTo(player, "Home");
    SailTo(player, "Jungle");
    world::Fighting& fight = Named<world::Fighting>("Sub1/Fight");
    WinFight(player, fight);
    EXPECT_TRUE(fight.IsActivityCompleted());
  });
}

// Also where the journal of that step is damaged by hand after the kill, so that the island never saves it rescued.
TEST(Rescue, AKillAsTheEggReachesTheBasketLeavesItBothCarriedAndRescued) {
  for (const bool isJournalDamaged : {false, true}) {
    SCOPED_TRACE(isJournalDamaged);
    ClearSaves();
    Play({.scene = "Jungle"}, [](Player& player) {
      WaitUntilFree(player);
      KillOnceWritten(CHARACTER_FILE, [] { return static_cast<bool>(GameData::GetCarryingEggData("Zebra")); });
      WinFight(player, Named<EggBailout>("Main/Rescue"));
      player.Wait(10);
      ADD_FAILURE() << "The rescued egg reaches the basket";
    });
    if (isJournalDamaged) WriteSave(Journal::FILE_NAME, "Jungle_IslandData_saved.json\n9999\n");
    Play({.scene = "Jungle"}, [](Player& player) {
      WaitUntilFree(player);
      EXPECT_TRUE(GameData::GetCarryingEggData("Zebra"));
      EXPECT_FALSE(FindObject("Main/Rescue/Raccoon")) << "The rescue waits again";
    });
  }
}

/// The three diamonds that watering pays fly to the bar together, and each is kept when the game is ended at once.
TEST(Diamonds, ThoseEarnedTogetherOutliveTheGameBeingEnded) {
  Play({.scene = "Desert"}, [](Player& player) {
    WaitUntilFree(player);
    ASSERT_EQ(core::Wallet::Instance()->DiamondBalance(), 0);
    DoWatering(player, Named<world::Activity>("Main/Flowers"));
    player.WaitUntil("the diamonds to reach the bar", [] { return core::Wallet::Instance()->DiamondBalance() == 3; });
    Kill();
  });
  Play({.scene = "Desert"}, [](Player& player) {
    WaitUntilFree(player);
    EXPECT_EQ(core::Wallet::Instance()->DiamondBalance(), 3);
  });
}

TEST(Rescue, AGuardShovesAnIdleCreatureAndTheFightCanStillBeWonAfterLeavingIt) {
  Play({.scene = "Jungle"}, [](Player& player) {
    EggBailout& rescue = Named<EggBailout>("Main/Rescue");
    const auto wasShoved = [&] { return player.CountEvents("sound EnemyHitCharacter") > 0; };
    // Into its sphere beside the raccoon, so that no tap on the way lands on it, and no further than needed.
    WaitUntilFree(player);
    const Ref<Object> guard = FindObject("Main/Rescue/Guard");
    const float side = FindObject("Main/Rescue/Raccoon")->Position().x < guard->Position().x ? 1 : -1;
    const auto isInside = [&] { return glm::distance(CreaturePosition(), guard->Position()) < 3; };
    WalkTo(player, guard->Position() + RIGHT * side * 2.0f, {.until = [&] { return wasShoved() || isInside(); }});
    player.WaitUntil("a shove", wasShoved);
    WalkTo(player, {-20, 0, 0});
    EXPECT_TRUE(rescue.IsActivityWaiting());
    RescueEgg(player, rescue);
    EXPECT_EQ(GameData::GetCarryingItemsData()->totalItems, 1);
    // The whole cage goes with the egg, its floor as well as its bars.
    player.WaitUntil("the cage to go", [] {
      const auto isClear = [](std::string_view part) {
        return FindObject(part)->GetComponent<Sprite>()->color.a < 0.01f;
      };
      return isClear("Main/Rescue/Bars") && isClear("Main/Rescue/Floor");
    });
  });
}

class Islands : public testing::TestWithParam<std::string> {};

TEST_P(Islands, EverythingCanBeReachedOnFootAndEveryEggComesHome) {
  const std::string island = GetParam();
  Play({.scene = "Home"}, [&](Player& player) {
    SailTo(player, island);
    for (const Ref<Component>& part : Scenes::FindComponents<Component>(Search::All)) {
      if (!part.As<world::Activity>() && !part.As<world::SideActivity>() && !part.As<world::DiamondChestLocation>())
        continue;
      EXPECT_TRUE(CanReach(part->Owner().Position(), 4)) << part->Owner().Path();
    }
    RescueIslandEggs(player);
    std::vector<std::string> carried;
    for (const auto& egg : GameData::GetCarryingItemsData()->eggs) carried.push_back(egg->skinName);
    EXPECT_EQ(carried, CAGED_EGGS.at(island));

    SailTo(player, "Home");
    player.WaitUntil("the robots to take every egg", [] { return GameData::GetCarryingItemsData()->eggs.empty(); });
  });
}

TEST_P(Islands, EachZoneHasOneGuardedEggAndSlotsThatKeepComingRound) {
  Play({.scene = GetParam()}, [&](Player& player) {
    WaitUntilFree(player);
    std::vector<std::string> caged;
    for (const Ref<world::IslandZone>& zone : Scenes::FindComponents<world::IslandZone>(Search::All)) {
      SCOPED_TRACE(zone->Owner().Path());
      std::set<std::string> saveKeys;
      int rescues = 0;
      for (const Ref<world::Activity>& activity : zone->Activities()) {
        EXPECT_TRUE(saveKeys.insert(activity->Owner().name).second) << activity->Owner().name;
        if (!activity.As<EggBailout>()) continue;
        ++rescues;
        EXPECT_FALSE(activity.As<EggBailout>()->Enemies().empty());
        caged.push_back(activity->Owner().GetComponentInChildren<world::IslandEgg>()->Skin());
        for (const Ref<world::Defendable>& guard : activity->Owner().GetComponentsInChildren<world::Defendable>()) {
          EXPECT_TRUE(StrollsInSight(*guard, activity->Owner().Position())) << guard->Owner().Path();
        }
      }
      EXPECT_EQ(rescues, 1);
      EXPECT_GE(zone->Visits().size(), 2u);
      const auto isRepeatable = [](const Ref<world::Activity>& activity) { return !activity.As<EggBailout>(); };
      for (const auto& slot : zone->Visits()) EXPECT_TRUE(std::ranges::any_of(slot.mainActivities, isRepeatable));
    }
    EXPECT_EQ(caged, CAGED_EGGS.at(GetParam()));
  });
}

TEST_P(Islands, ThePlacesKeptForGamesAreOpenGround) {
  Play({.scene = GetParam()}, [](Player& player) {
    WaitUntilFree(player);
    for (const Ref<Clearing>& clearing : Scenes::FindComponents<Clearing>(Search::All)) {
      if (!clearing->Owner().name.ends_with("Place")) continue;
      EXPECT_TRUE(CanReach(clearing->Owner().Position())) << clearing->Owner().Path();
    }
  });
}

TEST_P(Islands, AfterAMonkeyTheCreatureStillSailsHome) {
  Play({.scene = GetParam()}, [&](Player& player) {
    WalkTo(player, FindObject("Main/Rescue")->Position(), {.within = 12});
    Monkey(player).Play(120);
  });
  Play([](Player& player) {
    StartPlaying(player);
    WaitUntilFree(player);
    // The monkey may have left the creature in a ring, where the first stop of a walk would open its game: a child
    // taps well away from it first.
    const auto activities = Scenes::FindComponents<world::Activity>();
    if (std::ranges::any_of(activities, [](const auto& activity) {
          return activity->Area() && activity->IsActivityWaiting() &&
                 glm::distance(activity->Area()->Owner().Position(), CreaturePosition()) < 8;
        })) {
      player.Tap(PixelOf(CreaturePosition() - FORWARD * 12.0f));
      player.Wait(4);
    }
    if (Scenes::Active().Name() != "Home") SailTo(player, "Home");
  });
}

INSTANTIATE_TEST_SUITE_P(All, Islands, testing::Values("Jungle", "Desert", "Ice", "Fairytale"),
                         [](const auto& island) { return island.param; });

class ChestInSight : public testing::TestWithParam<std::tuple<std::string, std::pair<int, int>>> {};

TEST_P(ChestInSight, StandsWholeOnTheScreenAndClearOfItsFootOrOutOfSight) {
  const auto& [island, screen] = GetParam();
  PlayOptions options{.scene = island};
  std::tie(options.game.width, options.game.height) = screen;
  Play(options, [](Player& player) {
    WaitUntilFree(player);
    const Ref<Object> chest = FindObject("@DiamondChest");
    ASSERT_TRUE(chest);
    const std::optional<Rect> rect = ScreenRectOf(*chest);
    ASSERT_TRUE(rect);
    const Vec2 size = Screen::Size();
    if (rect->max.x < 0 || rect->min.x > size.x || rect->max.y < 0 || rect->min.y > size.y) return;
    EXPECT_GE(rect->min.x, 0);
    EXPECT_LE(rect->max.x, size.x);
    EXPECT_GE(rect->min.y, 0);
    // The foot of the screen, where wrists rest, is the food bar's alone.
    EXPECT_LE(rect->max.y, size.y * 0.85f);
  });
}

/// "Jungle_1280x720".
std::string IslandOnScreenName(const testing::TestParamInfo<ChestInSight::ParamType>& info) {
  const auto& [island, screen] = info.param;
  return island + "_" + std::to_string(screen.first) + "x" + std::to_string(screen.second);
}

const auto EACH_ISLAND_ON_EACH_SCREEN = testing::Combine(
    testing::Values(std::string("Jungle"), std::string("Desert"), std::string("Ice"), std::string("Fairytale")),
    EACH_SCREEN);

INSTANTIATE_TEST_SUITE_P(All, ChestInSight, EACH_ISLAND_ON_EACH_SCREEN, IslandOnScreenName);

class ChestAtRest : public testing::TestWithParam<std::tuple<std::string, std::pair<int, int>>> {};

/// Whether the chest stands whole above the foot of the screen, or wholly out of sight: "" if so, else where it is.
std::string ChestCut(const Object& chest) {
  const std::optional<Rect> rect = ScreenRectOf(chest);
  if (!rect) return "";
  const Vec2 size = Screen::Size();
  if (rect->max.x < 0 || rect->min.x > size.x || rect->max.y < 0 || rect->min.y > size.y) return "";
  // The foot of the screen, where wrists rest, is the food bar's alone.
  if (rect->min.x >= 0 && rect->max.x <= size.x && rect->min.y >= 0 && rect->max.y <= size.y * 0.85f) return "";
  return std::to_string(int(rect->min.x)) + "-" + std::to_string(int(rect->max.x)) + " x " +
         std::to_string(int(rect->min.y)) + "-" + std::to_string(int(rect->max.y));
}

/// Through the arrival, the main quarter's watering and its rescue, each moment the view rests in: the close-ups of
/// the tasks near the shore come to rest with the chest in or out of sight, never across an edge.
TEST_P(ChestAtRest, StandsWholeOrOutOfSightWhereverTheViewRestsNearTheShore) {
  const auto& [island, screen] = GetParam();
  PlayOptions options{.scene = island};
  std::tie(options.game.width, options.game.height) = screen;
  Play(options, [](Player& player) {
    std::vector<std::string> cuts;
    // The view rests when two points of the ground keep their pixels for a third of a second.
    std::pair<Vec2, Vec2> seen{Vec2(-1), Vec2(-1)};
    int stillFrames = 0;
    player.OnStepped = [&](auto, double) {
      const std::pair<Vec2, Vec2> now{PixelOf(Vec3(0)), PixelOf(Vec3(10, 0, 10))};
      const bool isStill = glm::distance(now.first, seen.first) < 0.5f && glm::distance(now.second, seen.second) < 0.5f;
      stillFrames = isStill ? stillFrames + 1 : 0;
      seen = now;
      const Ref<Object> chest = FindObject("@DiamondChest");
      if (stillFrames < 20 || !chest || IsScreenCovered()) return;
      if (const std::string cut = ChestCut(*chest); !cut.empty() && cuts.size() < 5) {
        cuts.push_back(cut + " with the creature at " + std::to_string(CreaturePosition().x) + ", " +
                       std::to_string(CreaturePosition().z));
      }
    };
    WaitUntilFree(player);
    DoWatering(player, Named<world::Activity>("Zones/Main/Flowers"));
    RescueEgg(player, Named<EggBailout>("Zones/Main/Rescue"));
    player.Wait(2);
    player.OnStepped = nullptr;
    EXPECT_THAT(cuts, testing::IsEmpty());
  });
}

INSTANTIATE_TEST_SUITE_P(All, ChestAtRest, EACH_ISLAND_ON_EACH_SCREEN, IslandOnScreenName);

class RingInSight : public testing::TestWithParam<std::pair<int, int>> {};

/// Walked to from beyond it, the ring of the Jungle's first watering shows whole, its hand and flowers with it, once
/// the creature is near.
TEST_P(RingInSight, ShowsWholeAsTheCreatureComesToItFromBeyond) {
  PlayOptions options{.scene = "Jungle"};
  std::tie(options.game.width, options.game.height) = GetParam();
  Play(options, [](Player& player) {
    WaitUntilFree(player);
    const world::Activity& watering = Named<world::Activity>("Zones/Main/Flowers");
    const Ref<Object> ring = FindObject("Zones/Main/Flowers/Area/Inner/Ring");
    ASSERT_TRUE(ring && IsShown(ring));
    const Vec3 centre = ring->Position();
    const float radius = ring->GetComponent<Sprite>()->LocalBounds().Size().x * ring->WorldScale().x / 2;
    // The view looks along +z: from beyond is from +z. A ring of radius 6.6 begins when the creature stops within
    // 7.6 of its middle.
    for (const float away : {12.0f, 10.0f, 9.0f}) {
      WalkTo(player, centre + Vec3(0, 0, away),
             {.within = 0.5f, .until = [&] { return !watering.IsActivityWaiting(); }});
      // The camera glides.
      player.Wait(1.5f);
      if (!watering.IsActivityWaiting()) break;
      // Its edge, nearest, farthest and at either side: the box round it turns with it.
      for (const Vec3 edge : {-FORWARD, FORWARD, -RIGHT, RIGHT}) {
        const Vec2 pixel = PixelOf(centre + edge * radius);
        EXPECT_TRUE(IsOnScreen(pixel)) << pixel.x << ", " << pixel.y << " with the creature " << away << " away";
      }
    }
  });
}

INSTANTIATE_TEST_SUITE_P(All, RingInSight, EACH_SCREEN, ScreenName);

}  // namespace
}  // namespace playtest
