#include "core/scene_flow/tutorial_funnel.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/track_entry.h"
#include "hatching_fingers.h"
#include "play.h"
#include "presentation/widgets/progress_bar.h"
#include "tutorial/tutorial_active_area.h"
#include "tutorial/tutorial_activities.h"
#include "tutorial/tutorial_baby.h"
#include "tutorial/tutorial_bottle.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_egg.h"
#include "tutorial/tutorial_ground.h"
#include "tutorial/tutorial_hatching.h"
#include "tutorial/tutorial_matchable.h"
#include "tutorial/tutorial_matching.h"
#include "tutorial/tutorial_tool_hold.h"
#include "tutorial/tutorial_tool_hold_part.h"
#include "tutorial/tutorial_tool_hold_tool.h"

namespace playtest {
namespace {

using core::TutorialFunnel;
using tutorial::TutorialActivities;
using tutorial::TutorialCharacter;
using tutorial::TutorialGround;
using tutorial::TutorialHatching;
using tutorial::TutorialMatchable;
using tutorial::TutorialMatching;
using tutorial::TutorialToolHold;

/// Four taps, a drag and a tap: the creature stands where the egg was.
TutorialCharacter& HatchTheCreature(Player& player) {
  TutorialHatching& hatching = *Scenes::FindComponent<TutorialHatching>();
  player.Wait(1);
  TapTheEggOpen(player, hatching);
  FeedTheBaby(player, *hatching.Baby());
  GrowTheBaby(player, *hatching.Baby());
  TutorialCharacter& character = *Scenes::FindComponent<TutorialCharacter>();
  player.WaitUntil("the creature", [&] { return character.CurrentState() == TutorialCharacter::State::IDLE; });
  return character;
}

class TutorialGarden : public OnEachScreen {};

/// By finger: the creature is sent into the watering's ring, the can is dragged over the plant until it has grown, the
/// creature is sent into the flowers' ring and each unhappy tulip is tapped until all are happy.
TEST_P(TutorialGarden, TheCreatureWatersThePlantAndMakesTheTulipsHappy) {
  Play(SceneOnThisScreen("TutorialGarden"), [](Player& player) {
    std::vector<std::string> funnel;
    TutorialFunnel::OnTracked.Add([&](std::string_view step) { funnel.emplace_back(step); });
    TutorialCharacter& character = HatchTheCreature(player);
    TutorialActivities& driver = *TutorialActivities::Instance();
    TutorialGround& ground = *Scenes::FindComponent<TutorialGround>();

    // The watering: a tap where the hand taps, on the plant, walks the creature into the ring, and then to its place
    // by the plant.
    TutorialToolHold& watering = *Scenes::FindComponent<TutorialToolHold>();
    ASSERT_EQ(driver.CurrentActivity(), Ref<tutorial::TutorialActivity>(watering));
    player.Wait(1);
    const auto& plant = *watering.Part();
    EXPECT_TRUE(plant.Hint()) << "a hand taps over the plant";
    player.Tap(PixelOf(plant.Owner().Position()));
    player.WaitUntil("the can",
                     [&] { return watering.Tool()->IsToolIdle() && watering.Tool()->Owner().LocalScale().x > 0.9f; });
    EXPECT_FALSE(ground.IsWalkable());
    player.WaitUntil("the creature in its place",
                     [&] { return character.CurrentState() == TutorialCharacter::State::IDLE; });
    EXPECT_LT(glm::distance(character.Position(), watering.Owner().Position() + Vec3(-3, 0, -1)), 0.1f);

    // Water that stops lets the growth halt; a bar shows how far it got, and the can springs back home.
    const Vec3 home = watering.Tool()->Owner().Position();
    const Vec2 plantTop = PixelOf(plant.Owner().Position() + Vec3(0.8f, 4.5f, 0));
    player.Press(PixelOf(home));
    player.MoveTo(plantTop, 0.3f);
    EXPECT_FALSE(plant.Hint()) << "no hand while the can is held";
    player.Wait(1.2f);
    player.Release();
    const float grown = plant.Track()->AnimationTime();
    EXPECT_GT(grown, 0.3f);
    EXPECT_TRUE(plant.Bar()->IsVisible());
    player.Wait(1.5f);
    const float halted = plant.Track()->AnimationTime();
    player.Wait(1);
    EXPECT_EQ(plant.Track()->AnimationTime(), halted) << "the growth halts without water";
    EXPECT_LT(halted, plant.Track()->Duration());
    EXPECT_LT(glm::distance(watering.Tool()->Owner().Position(), home), 0.01f);
    EXPECT_TRUE(plant.Hint()) << "the swipe hint is back";

    player.Press(PixelOf(home));
    player.MoveTo(plantTop, 0.3f);
    player.WaitUntil(
        "the plant to grow", [&] { return plant.IsCompleted(); }, 10);
    player.Release();
    EXPECT_TRUE(ground.IsWalkable());
    EXPECT_EQ(funnel.back(), "7_MonsteraWatered");
    player.Wait(1);
    EXPECT_FALSE(IsShown(watering.Tool()->Owner())) << "the can is put away";

    // The tulips: a tap where the hand taps brings the creature into their ring, then each unhappy one is tapped until
    // it is happy.
    TutorialMatching& matching = *Scenes::FindComponent<TutorialMatching>();
    ASSERT_EQ(driver.CurrentActivity(), Ref<tutorial::TutorialActivity>(matching));
    player.Wait(1);
    player.Tap(PixelOf(matching.Owner().Position()));
    player.WaitUntil("the thought of a happy face", [&] { return matching.MindBubble() != nullptr; });
    player.Wait(0.6f);
    int taps = 0;
    for (const Ref<TutorialMatchable>& flower : matching.Matchables()) {
      while (!flower->Correct()) {
        player.Tap(PixelOf(flower->Owner().Position() + Vec3(0, 2.5f, 0)));
        ++taps;
        player.Wait(0.7f);
      }
    }
    EXPECT_EQ(taps, 6) << "three, two and one taps";
    EXPECT_EQ(funnel.back(), "9_FlowersMatched");
    EXPECT_TRUE(ground.IsWalkable());
    player.Wait(1);
    EXPECT_FALSE(IsShown("MindBubble"));
    player.Tap(PixelOf(Vec3(0, 0, 4)));
    player.WaitUntil("the creature to walk on",
                     [&] { return glm::distance(character.Position(), Vec3(0, 0, 4)) < 0.1f; });
  });
}

INSTANTIATE_TEST_SUITE_P(All, TutorialGarden, EACH_SCREEN, ScreenName);

}  // namespace
}  // namespace playtest
