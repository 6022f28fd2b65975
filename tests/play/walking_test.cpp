#include "playtest/journeys/walking.h"

#include "core/saves/game_data.h"
#include "core/wallet/wallet.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/ground/scatter.h"
#include "engine/render/outline.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "platform/platform_settings.h"
#include "play.h"
#include "playtest/sight.h"
#include "world/activities/activity.h"
#include "world/areas/active_area_v2.h"
#include "world/character/character.h"
#include "world/character/open_place.h"
#include "world/flattened.h"
#include "world/travel/entrances_controller.h"
#include "world/travel/ship.h"

namespace playtest {
namespace {

using world::Character;
using world::Flattened;

PlayOptions OnTestIsland() { return {.scene = "WalkingGround", .usesTestAssets = true}; }

void WaitUntilStill(Player& player) {
  player.WaitUntil("the creature to stop", [] { return !Character::Instance()->IsWalking(); });
}

bool IsIn(std::string_view outline) {
  return FindObject(outline)->GetComponent<Outline>()->Contains(CreaturePosition());
}

TEST(Walking, EachFurtherTapQuickensThePaceUntilTheCreatureStops) {
  Play(OnTestIsland(), [](Player& player) {
    WaitUntilFree(player);
    for (const float speed : {8.0f, 15.0f, 20.0f, 20.0f}) {
      player.Tap(PixelOf(Vec3(0, 0, 25)));
      const Vec3 before = CreaturePosition();
      player.Step();
      EXPECT_NEAR(glm::distance(before, CreaturePosition()) / Time::STEP, speed, 0.1f);
    }
    EXPECT_TRUE(IsShown("TargetMarker"));
    WaitUntilStill(player);
    player.Step();
    EXPECT_FALSE(FindObject("TargetMarker"));

    player.Tap(PixelOf(Vec3(0, 0, 18)));
    EXPECT_EQ(Character::Instance()->CharVelocity(), 8);
  });
}

TEST(Walking, SlidesAlongAWallAndStopsOppositeItsTarget) {
  Play(OnTestIsland(), [](Player& player) {
    WaitUntilFree(player);
    player.Press(PixelOf(Vec3(-19, 0, 9)));
    player.Release();
    WaitUntilStill(player);
    EXPECT_NEAR(CreaturePosition().x, -13 + 0.77f, 0.005f);
    EXPECT_NEAR(CreaturePosition().z, 8, 1.1f);
  });
}

TEST(Walking, NoTapLeadsIntoTheWaterOrThroughARock) {
  Play(OnTestIsland(), [](Player& player) {
    Random random(7);
    // Beside the rock on the shore, the pond and the root of the jetty, where two surfaces meet.
    for (const Vec3 corner : {Vec3(4, 0, -20), Vec3(13, 0, 12), Vec3(37, 0, -5), Vec3(-30, 0, 18)}) {
      WalkTo(player, corner);
      for (int press = 0; press < 12 && CanWalk(); ++press) {
        player.Press(Vec2(random.Range(0.05f, 0.95f), random.Range(0.25f, 0.99f)) * Vec2(Screen::Size()));
        // The ship is no place for this walk.
        for (int frame = 0; frame < 50 && CreaturePosition().x < 41; ++frame) {
          player.Step();
          ASSERT_TRUE((IsIn("Island") || IsIn("Jetty")) && !IsIn("Pond")) << fmt::format("{}", CreaturePosition());
          ASSERT_GT(glm::distance(CreaturePosition(), FindObject("Rock")->Position()), 2.7f);
        }
        player.MoveTo(PixelOf(CreaturePosition()), Time::STEP);
        player.Release();
        if (glm::distance(CreaturePosition(), corner) > 6) WalkTo(player, corner, {.within = 3});
      }
    }
  });
}

TEST(Walking, FindsItsWayRoundThingsAndStartsThereNextTime) {
  constexpr Vec3 BEHIND_THE_WALL{-20, 0, 1};
  Play(OnTestIsland(), [&](Player& player) {
    WalkTo(player, {29, 0, 13});
    EXPECT_FALSE(CanReach({20, 0, 10}));
    WalkTo(player, BEHIND_THE_WALL);
  });
  Play(OnTestIsland(), [&](Player& player) {
    WaitUntilFree(player);
    EXPECT_LE(glm::distance(CreaturePosition(), BEHIND_THE_WALL), 1);
  });
}

/// A stone, a crystal, a cactus or a toadstool stands in the way as a tree does, never walked through; flowers and
/// little drifts are waded through.
TEST(Walking, HardLittlePlantsAreWalkedRoundNotThrough) {
  for (const char* island : {"Desert", "Ice", "Fairytale"}) {
    SCOPED_TRACE(island);
    Play({.scene = island}, [](Player& player) {
      WaitUntilFree(player);
      // The plant nearest the start with open ground before and beyond it, on a line through it.
      const Vec3 start = Flattened(CreaturePosition());
      std::vector<Scatter::Item> plants = FindObject("Island/Plants")->GetComponent<Scatter>()->Items();
      std::ranges::sort(plants, {},
                        [&](const Scatter::Item& item) { return glm::distance(Flattened(item.position), start); });
      const Scatter::Item* plant = nullptr;
      Vec3 before{0}, beyond{0};
      for (const Scatter::Item& item : plants) {
        const Vec3 middle = Flattened(item.position);
        const Vec3 way = glm::normalize(middle - start);
        before = middle - way * 5.0f;
        beyond = middle + way * 3.0f;
        if (CanReach(before) && CanReach(beyond)) {
          plant = &item;
          break;
        }
      }
      ASSERT_TRUE(plant);
      WalkTo(player, before, {.within = 0.5f});
      player.Tap(PixelOf(beyond));
      for (int frame = 0; frame < 600 && (frame < 10 || Character::Instance()->IsWalking()); ++frame) {
        player.Step();
        ASSERT_GT(glm::distance(Flattened(CreaturePosition()), Flattened(plant->position)),
                  0.6f * plant->scale.y + 0.5f);
      }
      // Stopped by it, as by a tree, it goes round when the next tap leads round.
      WalkTo(player, beyond, {.within = 1});
    });
  }
}

/// A tree's picture stands far wider and taller than its trunk; close behind or beside one, the creature still shows.
TEST(Walking, TheCreatureCloseBehindATreeIsDrawnOverIt) {
  for (const auto& [island, scenery] :
       {std::pair{"Jungle", "Island/Trees"}, std::pair{"Desert", "Island/Tall"}, std::pair{"Ice", "Island/Firs"},
        std::pair{"Fairytale", "Island/Trees"}, std::pair{"Home", "Island/Jungle/Palms"}}) {
    SCOPED_TRACE(island);
    Play({.scene = island}, [&](Player& player) {
      WaitUntilFree(player);
      const Vec3 sight = Camera::Main()->Owner().Forward();
      const Vec3 away = glm::normalize(Vec3(sight.x, 0, sight.z));
      const Vec3 start = Flattened(CreaturePosition());
      std::vector<Scatter::Item> trees = FindObject(scenery)->GetComponent<Scatter>()->Items();
      std::ranges::sort(trees, {},
                        [&](const Scatter::Item& item) { return glm::distance(Flattened(item.position), start); });
      // The nearest few with open ground just behind them, and one a little to the side.
      int tried = 0;
      for (const Scatter::Item& tree : trees) {
        const Vec3 across = glm::cross(away, Vec3(0, 1, 0));
        for (const Vec3 spot :
             {Flattened(tree.position) + away * 2.5f, Flattened(tree.position) + away * 3.0f + across}) {
          if (!CanReach(spot, 0.5f)) continue;
          WalkTo(player, spot, {.within = 0.5f});
          player.Wait(0.5f);
          EXPECT_FALSE(world::OpenPlace::IsHidden(*Character::Instance())) << spot.x << ", " << spot.z;
          ++tried;
        }
        if (tried >= 4) break;
      }
      EXPECT_GE(tried, 4);
    });
  }
}

/// Whether the spot lies in or beside the ring of a task, which would begin it and hold the creature there.
bool IsByATask(Vec3 spot) {
  constexpr float MARGIN = 1.5f;
  return std::ranges::any_of(Scenes::FindComponents<world::Activity>(), [&](const Ref<world::Activity>& task) {
    const Ref<world::ActiveAreaV2> area = task->Area();
    const Ref<SphereCollider> ring = area ? area->GetComponent<SphereCollider>() : nullptr;
    return ring && area->Owner().IsActive() &&
           glm::distance(Flattened(area->Owner().Position()), spot) <
               ring->Radius() * area->Owner().WorldScale().x + MARGIN;
  });
}

constexpr float CREATURE_HEIGHT = 2.8f;

class AmongTheGroves : public testing::TestWithParam<const char*> {};

/// A grove's palms, cacti and great leaves stand far taller than what stops the creature, and so may the landmarks
/// and props beside them: on a 4:3 screen, walked close behind and beside every grove with a picture taller than
/// the creature, the creature is never hidden.
TEST_P(AmongTheGroves, TheCreatureCloseBehindOrBesideOneIsNeverHidden) {
  Play({.game = {.width = 1024, .height = 768}, .scene = GetParam()}, [](Player& player) {
    WaitUntilFree(player);
    const Vec3 sight = Camera::Main()->Owner().Forward();
    const Vec3 away = glm::normalize(Vec3(sight.x, 0, sight.z));
    const Vec3 across = glm::cross(away, Vec3(0, 1, 0));
    // A grove is a patch of ground that something solid stands on, with pictures on its children.
    std::vector<Ref<Object>> groves;
    for (const Ref<Sprite>& picture : Scenes::FindComponents<Sprite>()) {
      const Ref<Object> grove = picture->Owner().Parent();
      if (!grove || !grove->GetComponent<Outline>() || !grove->GetComponent<SphereCollider>()) continue;
      if (picture->WorldBounds().Size().y < CREATURE_HEIGHT) continue;
      if (std::ranges::find(groves, grove) == groves.end()) groves.push_back(grove);
    }
    int tried = 0;
    for (const Ref<Object>& grove : groves) {
      for (const Vec3 offset : {away * 4.5f, away * 5.5f + across * 3.0f, away * 5.5f - across * 3.0f,
                                away * 2.0f + across * 5.5f, away * 2.0f - across * 5.5f}) {
        const Vec3 spot = Flattened(grove->Position()) + offset;
        if (IsByATask(spot) || !CanReach(spot, 0.5f)) continue;
        WalkTo(player, spot, {.within = 0.5f});
        player.Wait(0.5f);
        EXPECT_FALSE(world::OpenPlace::IsHidden(*Character::Instance()))
            << "by " << grove->Path() << " at " << spot.x << ", " << spot.z;
        ++tried;
      }
    }
    EXPECT_GE(tried, 40);
  });
}

INSTANTIATE_TEST_SUITE_P(All, AmongTheGroves, testing::Values("Desert", "Jungle"),
                         [](const auto& island) { return std::string(island.param); });

/// Whether the point lies within something that the creature cannot pass.
bool IsWithinSomethingSolid(Vec3 point) {
  return std::ranges::any_of(Physics::OverlapSphere(point, 0), [&](const Ref<Collider>& collider) {
    return world::ObstacleSlider::IsObstacle(*collider, Character::Instance()->Owner()) &&
           collider->ClosestPoint(point) == point;
  });
}

/// As a game closed there would leave it, with the day's bonus taken.
void SaveTheCreatureAt(std::string_view scene, Vec3 place) {
  WriteSave("CharacterData_saved.json",
            fmt::format(R"({{"playerData": {{"lastScene": "{}", "lastSeenPosition": {{"x": {}, "y": {}, "z": {}}}}},
                "dailyBonusData": {{"upcomingIndex": -1, "allDailyBonusTaken": 1}}}})",
                        scene, place.x, place.y, place.z));
}

/// What stands where the creature was when the game closed may not have stood there then: a guard back at its post
/// when the game comes back to a fight that the creature had won, a chest of another visit. The creature comes back
/// inside it, and walks out and on to its jetty.
TEST(Walking, ACreatureThatComesBackInsideAGuardOrAChestWalksOutToItsJetty) {
  // The second fight of the jungle, won and offered again on the same visit.
  constexpr auto JUNGLE_FIGHT = R"({"visitCount": 1, "islandZonesData": [{"zoneId": 1, "visitCount": 1,
      "activitiesData": [{"identifier": "Jungle_Sub1_Rescue", "completed": true, "completedCount": 1},
      {"identifier": "Jungle_Sub1_Fight", "completed": true, "completedCount": 2}]}]})";
  const struct {
    const char* scene;
    Vec3 place;
    const char* record;
  } PLACES[] = {
      // A unit from the Ferret's middle.
      {"Jungle", {44, 0, 14}, JUNGLE_FIGHT},
      // In the chest of that visit.
      {"Jungle", {50.5f, 0, 42.3f}, JUNGLE_FIGHT},
      // Beside the guard of each island's first rescue, on a first visit.
      {"Jungle", {-2, 0, 16.5f}, nullptr},
      {"Desert", {-4.5f, 0, 17}, nullptr},
      {"Ice", {-3, 0, 19.5f}, nullptr},
      {"Fairytale", {-2, 0, 17.5f}, nullptr},
      // In the heap of rocks before the ice quarter, whose pictures hide it: it comes back beside them.
      {"Home", {-11, 0, 27.5f}, R"({"visited": true})"},
  };
  for (const auto& [scene, place, record] : PLACES) {
    SCOPED_TRACE(fmt::format("{} {}", scene, place));
    const std::string island(scene);
    const bool isHome = island == "Home";
    ClearSaves();
    SaveTheCreatureAt(scene, place);
    if (record) WriteSave(isHome ? "HomeIslandData_saved.json" : island + "_IslandData_saved.json", record);
    Play({.scene = island}, [&](Player& player) {
      player.Step();
      ASSERT_TRUE(IsWithinSomethingSolid(place));
      const Ref<world::Ship> ship = world::EntrancesController::GetEntranceShipObject(isHome ? "Jungle" : "Home");
      WalkTo(player, ship->exitPoint->Position(), {.within = 1.5f});
    });
  }
}

/// A saved place where the creature cannot stand (far out at sea, past every island, under the sea) is as none: the
/// creature comes back where a start without one puts it, and is saved there.
TEST(Walking, ACreatureSavedWhereItCannotStandComesBackWhereItCanWalkToItsJetty) {
  const struct {
    const char* scene;
    Vec3 place;
  } PLACES[] = {
      {"Home", {1000, 0, 11.4f}},
      {"Home", {3e38f, 0, 11.4f}},
      {"Home", {19, -50, 11.4f}},
      {"Jungle", {-1000, 0, -1000}},
  };
  for (const auto& [scene, place] : PLACES) {
    SCOPED_TRACE(fmt::format("{} {}", scene, place));
    const std::string island(scene);
    const bool isHome = island == "Home";
    ClearSaves();
    SaveTheCreatureAt(scene, place);
    if (isHome) WriteSave("HomeIslandData_saved.json", R"({"visited": true})");
    Play({.scene = island}, [&](Player& player) {
      WaitUntilFree(player);
      const Ref<world::Ship> ship = world::EntrancesController::GetEntranceShipObject(isHome ? "Jungle" : "Home");
      EXPECT_TRUE(CanReach(ship->exitPoint->Position(), 1.5f)) << fmt::format("{}", CreaturePosition());
      EXPECT_TRUE(world::OpenPlace::IsOnGround(core::GameData::GetPlayerData()->lastSeenPosition));
    });
  }
}

TEST(Chest, OpensOnlyAfterAWholeVideoAndPaysSevenDiamondsThatAreKept) {
  using platform::VideoOutcome;
  Play(OnTestIsland(), [](Player& player) {
    WaitUntilFree(player);
    for (const VideoOutcome outcome : {VideoOutcome::Unavailable, VideoOutcome::Skipped, VideoOutcome::Paid}) {
      ASSERT_TRUE(IsShown("Chest_Jungle_1"));
      EXPECT_EQ(core::Wallet::Instance()->DiamondBalance(), 0);
      player.SetVideoOutcome(outcome);
      player.Tap("Chest_Jungle_1");
      player.Wait(5);
    }
    player.WaitUntilGone("Chest_Jungle_1");
    player.WaitUntil("the last diamond", [] { return !FindObject("@Gem"); });
    EXPECT_EQ(core::Wallet::Instance()->DiamondBalance(), 7);
    EXPECT_LT(glm::length(CreaturePosition()), 5) << "A tap on the chest must not walk the creature to it";
  });
  Play(OnTestIsland(), [](Player& player) {
    player.Wait(0.1f);
    EXPECT_EQ(core::Wallet::Instance()->DiamondBalance(), 7);
  });
}

}  // namespace
}  // namespace playtest
