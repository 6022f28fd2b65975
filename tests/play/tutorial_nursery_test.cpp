/*
 * Takes the egg and the baby through hatching, feeding and growing without the tutorial's driver.
 * The test stands in for the hatching step: its handler on the egg's event hides the egg and
 * activates the baby, and a second handler notes the grown creature. The taps and drags then move
 * the baby from hungry to feeding to growing.
 */
#include "engine/scene/scenes.h"
#include "play.h"
#include "tutorial/tutorial_baby.h"
#include "tutorial/tutorial_bottle.h"
#include "tutorial/tutorial_egg.h"
#include "tutorial/tutorial_mind_bubble.h"

namespace playtest {
namespace {

using tutorial::TutorialBaby;
using tutorial::TutorialEgg;
using BabyState = TutorialBaby::TutorialBabyState;

class TutorialNursery : public OnEachScreen {};

/// Set the way the hatching step sets it: the egg waits for taps and the baby stays hidden until it hatches.
TEST_P(TutorialNursery, TapsHatchTheEggAndTheBottleAndATapGrowTheBaby) {
  Play(SceneOnThisScreen("TutorialNursery"), [](Player& player) {
    TutorialEgg& egg = *Scenes::FindComponent<TutorialEgg>();
    TutorialBaby& baby = *Scenes::FindComponent<TutorialBaby>();
    baby.Initialize();
    // Hidden only after Initialize; the hatching handler shows it again.
    baby.Owner().SetActive(false);
    egg.Initialize();
    bool hatched = false, grown = false;
    egg.OnHatched.Add([&] {
      hatched = true;
      egg.Owner().SetActive(false);
      baby.Owner().SetActive(true);
      baby.Activate();
    });
    baby.OnCharacterSpawned.Add([&] { grown = true; });

    player.Wait(4);
    EXPECT_TRUE(IsShown("HintHand"));
    for (int tap = 0; tap < 4; ++tap) {
      player.Tap(PixelOf(egg.Owner().Position() + Vec3(0, 1.3f, 0)));
      player.Wait(0.6f);
    }
    // An assertion, since without the hatching the baby is never activated and the rest cannot
    // run.
    ASSERT_TRUE(hatched);

    player.WaitUntil("the bottle", [&] { return baby.Bottle() != nullptr; });
    player.Wait(0.5f);
    // Worked out once for both drags, which holds because the bottle returns to this place after
    // the first.
    const Vec2 bottle = PixelOf(baby.Bottle()->Owner().Position() + Vec3(0, 0.2f, 0));
    player.Drag(bottle, PixelOf(Vec3(-6, 1, 0)));
    player.Wait(0.5f);
    EXPECT_EQ(baby.State(), BabyState::HUNGRY) << "a bottle let go far off comes back";
    player.Drag(bottle, PixelOf(baby.Owner().Position() + Vec3(0, 1.2f, 0)));
    EXPECT_EQ(baby.State(), BabyState::FEEDING);
    player.WaitUntil("the wish to grow", [&] { return baby.State() == BabyState::GROWING; });
    player.Wait(1);
    // Growing is still only a wish here; this tap fulfils it.
    player.Tap(PixelOf(baby.Owner().Position() + Vec3(0, 1.4f, 0)));
    EXPECT_TRUE(grown);
    EXPECT_FALSE(baby.Owner().IsActive());
    EXPECT_TRUE(IsShown("CharSpawnParticles"));
  });
}

INSTANTIATE_TEST_SUITE_P(All, TutorialNursery, EACH_SCREEN, ScreenName);

}  // namespace
}  // namespace playtest
