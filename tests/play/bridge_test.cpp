#include <algorithm>
#include <array>

#include "core/saves/island/island_activity_data.h"
#include "engine/render/sprite.h"
#include "hearing.h"
#include "minigames/drag_drop/drag_drop_activity.h"
#include "minigames/drag_drop/drag_drop_batch.h"
#include "minigames/drag_drop/drag_drop_part.h"
#include "minigames/drag_drop/drag_drop_target.h"
#include "play.h"
#include "playtest/journeys/fingers.h"
#include "playtest/journeys/gardening.h"
#include "playtest/journeys/leaving.h"
#include "playtest/journeys/walking.h"
#include "playtest/monkey.h"
#include "world/areas/active_area_v2.h"
#include "world/rewards/gem.h"

namespace playtest {
namespace {

using minigames::DragDropActivity;
using minigames::DragDropBatch;
using minigames::DragDropPart;
using minigames::DragDropTarget;

/// A five-year-old's pace: a long look before each piece, and an unhurried carry.
constexpr float THINKING_TIME = 1.5f;
constexpr float CARRY_TIME = 1;
constexpr float SNAP_TIME = 0.5f;
/// How far a small finger lands, in pixels at 1280x720, beside what it aimed at.
constexpr float SLIP = 40;

DragDropActivity& Bridge() { return *FindObject("@DragDropActivity")->GetComponent<DragDropActivity>(); }

void BeginBridge(Player& player) {
  WaitUntilFree(player);
  BeginActivity(player, Bridge());
}

/// The middle of a part's picture, where a child aims at it.
Vec2 PictureOf(const DragDropPart& part) {
  return PixelOf(part.GetComponent<engine::Sprite>()->WorldBounds().Center());
}

/// Picks the part up a little beside its middle, carries it to a point, lets go and watches it settle. Both are aimed
/// at after the look, as the view may still be gliding in.
void Carry(Player& player, const DragDropPart& part, Vec3 to, Vec2 slip) {
  player.Wait(THINKING_TIME);
  player.Press(PictureOf(part) + slip);
  player.MoveTo(PixelOf(to) + slip, CARRY_TIME);
  player.Release();
  player.Wait(SNAP_TIME);
}

/// Carries every part of the batch over the outline of one of its free places. A part hangs from the finger by its
/// middle, as its outline does from the place.
void PlaceBatch(Player& player, const DragDropBatch& batch, Vec2 slip) {
  for (const Ref<DragDropPart>& part : batch.Parts()) {
    const auto place = std::ranges::find_if(part->Targets(), [](const auto& target) { return !target->IsOccupied(); });
    ASSERT_NE(place, part->Targets().end()) << part->Owner().Path();
    Carry(player, *part, (*place)->Position(), slip);
    EXPECT_TRUE(part->IsPartCompleted()) << part->Owner().Path() << " slipped by (" << slip.x << ", " << slip.y
                                         << ") is in state " << int(part->State());
  }
}

/// Which way along x the far bank lies from the ring's, while the ring is there.
float Across(const DragDropActivity& bridge) {
  return bridge.Owner().Position().x > bridge.Area()->Owner().Position().x ? 1.0f : -1.0f;
}

/// From where the creature stands on the ring's bank, taps the far bank straight across, as a child tries the bridge
/// out: how far across the stream the creature stands a few seconds later.
float TryCrossing(Player& player, const DragDropActivity& bridge, float across) {
  const Vec3 middle = bridge.Owner().Position();
  player.Wait(THINKING_TIME);
  player.Tap(PixelOf(middle + RIGHT * (5 * across)));
  player.Wait(5);
  return (CreaturePosition().x - middle.x) * across;
}

bool IsAtHome(const DragDropPart& part) {
  return glm::distance(part.Owner().Position(), part.InitialPosition()) < 0.01f;
}

TEST(BridgeBuilding, AFarDropFliesHomeAndAQuitLeavesTheBridgeToBuildAgain) {
  Play({.scene = "Jungle"}, [](Player& player) {
    BeginBridge(player);
    DragDropActivity& bridge = Bridge();
    const DragDropBatch& posts = *bridge.Batches().front();
    const DragDropPart& post = *posts.Parts().front();

    // The middle of the stream in front of the bridge is out of every post's reach.
    Carry(player, post, bridge.Owner().Position() - FORWARD * 8.0f, {0, 0});
    EXPECT_TRUE(IsAtHome(post));
    EXPECT_TRUE(post.IsPartEnabled());
    EXPECT_EQ(player.CountEvents("sound BuildingBridgeJunglePartIncorrect"), 1);
    EXPECT_EQ(player.CountEvents("sound BuildingBridgeJunglePoleCorrect"), 0);

    // Two posts in, and out through the exit button.
    for (int index = 0; index < 2; ++index) {
      const DragDropPart& part = *posts.Parts()[index];
      Carry(player, part, part.Targets()[index]->Position(), SlipOf(index, SLIP));
      EXPECT_TRUE(part.IsPartCompleted());
    }
    EXPECT_EQ(posts.CompletedCount(), 2);
    player.Wait(THINKING_TIME);
    player.Tap("SafeArea/ExitButton");
    player.WaitUntil("the bridge to wait again", [&] { return bridge.IsActivityWaiting(); });
    EXPECT_FALSE(bridge.Data()->completed);
    EXPECT_EQ(posts.CompletedCount(), 0);
    for (const Ref<DragDropPart>& part : posts.Parts()) {
      EXPECT_TRUE(IsAtHome(*part) && part->IsPartDisabled()) << part->Owner().Path();
      for (const auto& target : part->Targets()) EXPECT_FALSE(target->IsOccupied()) << target->Owner().Path();
    }
    EXPECT_TRUE(IsShown("Bridge/Broken/Heap"));
    EXPECT_FALSE(Scenes::FindComponent<world::Gem>());

    // Back in, it starts again from its posts.
    WalkTo(player, bridge.Area()->Owner().Position() + Vec3(-6, 0, 4));
    BeginActivity(player, bridge);
    EXPECT_EQ(bridge.CurrentBatch(), bridge.Batches().front());
    EXPECT_TRUE(posts.Owner().IsActive());
    EXPECT_TRUE(std::ranges::all_of(posts.Parts(), [](const auto& part) { return part->IsPartEnabled(); }));

    // Nobody walks over a bridge that is still to be built.
    player.Tap("SafeArea/ExitButton");
    player.WaitUntil("the bridge to wait again", [&] { return bridge.IsActivityWaiting(); });
    EXPECT_LT(TryCrossing(player, bridge, Across(bridge)), -2);
  });
}

struct Island {
  const char* name;
  const char* zone;
  const char* fanfare;
};
constexpr Island ISLANDS[] = {{"Jungle", "Sub1", "sound BuildingBridgeJungleComplete"},
                              {"Desert", "Sub2", "sound BuildingBridgeDesertComplete"},
                              {"Ice", "Sub1", "sound BuildingBridgeFairytaleCrown"},
                              {"Fairytale", "Sub2", "sound BuildingBridgeFairytaleCrown"}};

/// An island's bridge, built by a child whose every press and release slips the same way off.
class ASlowChild : public testing::TestWithParam<std::tuple<Island, int>> {};

TEST_P(ASlowChild, BuildsEveryPartOfTheBridge) {
  const auto& [island, way] = GetParam();
  Play({.scene = island.name}, [&](Player& player) {
    BeginBridge(player);
    DragDropActivity& bridge = Bridge();
    const float across = Across(bridge);
    const Vec2 slip = SlipOf(way, SLIP);
    for (const Ref<DragDropBatch>& batch : bridge.Batches()) {
      ASSERT_EQ(bridge.CurrentBatch(), batch);
      PlaceBatch(player, *batch, slip);
    }
    player.WaitUntil("the bridge to be built", [&] { return bridge.IsActivityCompleted(); });
    EXPECT_EQ(player.CountEvents(island.fanfare), 1);
    EXPECT_TRUE(IsShown("Bridge/Finished/Bunting"));
    EXPECT_FALSE(FindObject("Bridge/Batches"));
    EXPECT_TRUE(bridge.Data()->completed);
    player.WaitUntil("the diamonds to be collected", [] { return !Scenes::FindComponent<world::Gem>(); });
    EXPECT_EQ(player.CountEvents("sound DiamondCollect"), 3);
    WaitUntilFree(player);
    // The built bridge takes the creature over the stream, and back again from behind its posts.
    EXPECT_GT(TryCrossing(player, bridge, across), 3);
    const Vec3 middle = bridge.Owner().Position();
    WalkTo(player, middle + Vec3(4 * across, 0, 5));
    player.Tap(PixelOf(middle - RIGHT * (6 * across)));
    player.Wait(5);
    EXPECT_LT((CreaturePosition().x - middle.x) * across, -3)
        << "stuck at " << CreaturePosition().x - middle.x << ", " << CreaturePosition().z - middle.z;
  });
  const std::string record = fmt::format(R"("identifier":"{}_{}_Bridge","completed":true)", island.name, island.zone);
  EXPECT_THAT(ReadSave(std::string(island.name) + "_IslandData_saved.json"), testing::HasSubstr(record));
}

INSTANTIATE_TEST_SUITE_P(BridgeBuilding, ASlowChild,
                         testing::Combine(testing::ValuesIn(ISLANDS), testing::Range(0, SLIP_WAYS)),
                         [](const auto& info) {
                           return fmt::format("{}_Slip{}", std::get<0>(info.param).name, std::get<1>(info.param));
                         });

/// What a bridge sounds like as it is built: each place taken, batch by batch, and the finish.
struct BridgeSounds {
  const char* island;
  std::array<const char*, 3> placed;
  const char* finished;
};
constexpr BridgeSounds BRIDGE_SOUNDS[] = {
    {"Jungle",
     {"BuildingBridgeJunglePoleCorrect", "BuildingBridgeJunglePartCorrect", "BuildingBridgeJunglePineappleCorrect"},
     "BuildingBridgeJungleComplete"},
    {"Desert",
     {"BuildingBridgeDesertPoleCorrect", "BuildingBridgeDesertPartCorrect", "BuildingBridgeDesertPlantCorrect"},
     "BuildingBridgeDesertComplete"},
    {"Ice",
     {"BuildingBridgeIcePoleCorrect", "BuildingBridgeIcePartCorrect", "BuildingBridgeIcePartCorrect"},
     "BuildingBridgeFairytaleCrown"},
    {"Fairytale",
     {"BuildingBridgeFairytalePoleCorrect", "BuildingBridgeFairytalePartCorrect", "BuildingBridgeFairytalePartCorrect"},
     "BuildingBridgeFairytaleCrown"}};
/// Heard at least this loud, of full volume: plainly, over the island's tune.
constexpr float HEARD = 0.5f;

/// Every part that a child puts in its place is heard going in, the last of each batch too, and so is the finish.
TEST(BridgeBuilding, EveryPlacedPartAndTheFinishAreHeard) {
  for (const BridgeSounds& sounds : BRIDGE_SOUNDS) {
    SCOPED_TRACE(sounds.island);
    Play({.scene = sounds.island}, [&](Player& player) {
      BeginBridge(player);
      DragDropActivity& bridge = Bridge();
      ASSERT_EQ(bridge.Batches().size(), sounds.placed.size());
      for (std::size_t index = 0; index < sounds.placed.size(); ++index) {
        const DragDropBatch& batch = *bridge.Batches()[index];
        for (const Ref<DragDropPart>& part : batch.Parts()) {
          const auto place = std::ranges::find_if(part->Targets(), [](const auto& to) { return !to->IsOccupied(); });
          ASSERT_NE(place, part->Targets().end());
          Ears ears;
          Carry(player, *part, (*place)->Position(), {0, 0});
          EXPECT_GT(ears.Loudest(sounds.placed[index]), HEARD) << part->Owner().Path();
        }
      }
      Ears ears;
      player.WaitUntil("the bridge to be built", [&] { return bridge.IsActivityCompleted(); });
      player.Wait(1);
      EXPECT_GT(ears.Loudest(sounds.finished), HEARD);
    });
  }
}

/// The ring lies on the bank that faces the island's middle, where the child comes from: one tap on it from a little
/// way off on that bank begins the bridge.
TEST(BridgeBuilding, OneTapOnTheRingFromTheLandBeginsIt) {
  for (const Island& island : ISLANDS) {
    SCOPED_TRACE(island.name);
    Play({.scene = island.name}, [](Player& player) {
      WaitUntilFree(player);
      const DragDropActivity& bridge = Bridge();
      const Vec3 middle = bridge.Owner().Position();
      const float landward = middle.x > 0 ? -1.0f : 1.0f;
      WalkTo(player, middle + Vec3(17 * landward, 0, -4.5f));
      player.Wait(THINKING_TIME);
      player.Tap(PixelOf(bridge.Area()->Owner().Position()));
      player.Wait(6);
      EXPECT_TRUE(bridge.IsActivityInProgress()) << "the creature stopped at " << CreaturePosition().x - middle.x;
    });
  }
}

/// The bridges at an island's tip are framed from the land's side: on a square or a wide screen every loose part and
/// every place stays in view, and little lies beyond the far bank.
TEST(BridgeBuilding, AtTheIslandsTipThePuzzleFillsTheView) {
  struct Case {
    const char* island;
    int width, height;
  };
  for (const auto& [island, width, height] : {Case{"Desert", 1024, 768}, Case{"Ice", 1680, 720}}) {
    SCOPED_TRACE(island);
    Play({.game = {.width = width, .height = height}, .scene = island}, [height](Player& player) {
      BeginBridge(player);
      player.Wait(2);
      for (const Ref<DragDropBatch>& batch : Bridge().Batches()) {
        for (const Ref<DragDropPart>& part : batch->Parts()) {
          EXPECT_TRUE(IsOnScreen(PixelOf(part->Owner().Position()))) << part->Owner().Path();
          for (const auto& place : part->Targets()) EXPECT_TRUE(IsOnScreen(PixelOf(place->Owner().Position())));
        }
      }
      const float farBank = PixelOf(Bridge().Owner().Position() + Vec3(0, 0, 12)).y;
      EXPECT_LT(farBank, 0.2f * static_cast<float>(height));
      EXPECT_TRUE(IsOnScreen(PixelOf(*FindObject("@Character"))));
    });
  }
}

TEST(BridgeBuilding, AfterAMonkeyTheCreatureStillWalksAway) {
  Play({.scene = "Jungle"}, [](Player& player) {
    BeginBridge(player);
    Monkey(player).Play(150);
    // The monkey may have walked off over the bridge and onto the raft.
    MonkeyThenLeaveTheMinigame(player, 0);
    WaitUntilFree(player);
    if (Bridge().IsActivityInProgress()) {
      player.Tap("SafeArea/ExitButton");
      player.WaitUntil("the bridge to be left", [] { return !Bridge().IsActivityInProgress(); });
    }
    WalkTo(player, FindObject("Main/Rescue")->Position(), {.within = 12});
  });
}

}  // namespace
}  // namespace playtest
