/*
 * Plays the tutorial's opening under its real driver, from the boat's arrival to the creature's
 * first walk. The intro runs without input until the driver's current activity is the hatching.
 * The shared finger helpers then open the egg, feed the baby and grow it, in that order, while the
 * funnel's steps gather in a list that is checked at the end.
 */
#include "core/scene_flow/tutorial_funnel.h"
#include "engine/scene/scenes.h"
#include "hatching_fingers.h"
#include "play.h"
#include "tutorial/tutorial_activities.h"
#include "tutorial/tutorial_baby.h"
#include "tutorial/tutorial_bottle.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_egg.h"
#include "tutorial/tutorial_hatching.h"
#include "tutorial/tutorial_intro.h"

namespace playtest {
namespace {

using core::TutorialFunnel;
using tutorial::TutorialActivities;
using tutorial::TutorialBaby;
using tutorial::TutorialCharacter;
using tutorial::TutorialHatching;
using tutorial::TutorialIntro;

class TutorialOpening : public OnEachScreen {};

/// Nothing but the finger: the boat comes in by itself, then four taps hatch the egg, a drag feeds the baby and a tap
/// grows it into the creature, which walks where it is sent.
TEST_P(TutorialOpening, TheBoatComesInAndTheChildHatchesAndGrowsTheCreature) {
  Play(SceneOnThisScreen("TutorialOpening"), [](Player& player) {
    std::vector<std::string> funnel;
    // Added before the intro can end, so that its step is caught as well.
    TutorialFunnel::OnTracked.Add([&](std::string_view step) { funnel.emplace_back(step); });
    TutorialActivities& driver = *TutorialActivities::Instance();
    ASSERT_TRUE(Scenes::FindComponent<TutorialIntro>());
    EXPECT_FALSE(IsShown("Ground")) << "the island waits hidden while the boat comes in";
    player.Wait(6);
    EXPECT_TRUE(IsShown("Boat"));
    // The owner of the current activity is asked for a hatching component, so the wait ends when
    // the driver has moved on from the intro.
    player.WaitUntil("the opening to end",
                     [&] { return driver.CurrentActivity()->Owner().GetComponent<TutorialHatching>() != nullptr; });
    EXPECT_TRUE(IsShown("Ground"));
    EXPECT_FALSE(IsShown("Boat"));

    TutorialHatching& hatching = *driver.CurrentActivity()->Owner().GetComponent<TutorialHatching>();
    const Ref<TutorialCharacter> character = Scenes::FindComponent<TutorialCharacter>();
    // The creature is in the scene from the start, shrunk to nothing, so its scale is checked and
    // not its presence.
    EXPECT_EQ(character->Owner().LocalScale(), Vec3(0)) << "no creature before it has grown";
    // Taken before the taps, to look at the same object after the hatching.
    const Object& egg = hatching.Egg()->Owner();
    player.WaitUntilShown("HintHand");
    TapTheEggOpen(player, hatching);
    EXPECT_FALSE(egg.IsActive());

    TutorialBaby& baby = *hatching.Baby();
    FeedTheBaby(player, baby);
    GrowTheBaby(player, baby);
    EXPECT_EQ(hatching.State(), TutorialHatching::TutorialActivityState::COMPLETED);
    player.WaitUntil("the creature to grow in",
                     [&] { return character->CurrentState() == TutorialCharacter::State::IDLE; });
    // Matches exactly these four, in this order.
    EXPECT_THAT(funnel, testing::ElementsAre("2_IntroOver", "3_EggHatched", "4_BabyFed", "5_BabyGrown"));

    player.Tap(PixelOf(Vec3(4, 0, 3)));
    player.WaitUntil("the first walk", [&] { return glm::distance(character->Position(), Vec3(4, 0, 3)) < 0.1f; });
  });
}

INSTANTIATE_TEST_SUITE_P(All, TutorialOpening, EACH_SCREEN, ScreenName);

}  // namespace
}  // namespace playtest
