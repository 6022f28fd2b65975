/*
 * Plays the tutorial's yard as a scene of its own, with no earlier steps of the run: a helper puts
 * the creature, the raccoon, its ring, the rocks and the house into their starting state, and the
 * one test then walks, fights, blasts and builds. The stages must keep that order, since the
 * beaten raccoon gives the bomb and the bomb opens the rocks. Taps go to world points projected
 * onto the screen, and results are mostly awaited by polling the creature's state or an object's
 * presence.
 */
#include "core/wallet/wallet.h"
#include "engine/scene/scenes.h"
#include "play.h"
#include "tutorial/tutorial_active_area.h"
#include "tutorial/tutorial_bomb.h"
#include "tutorial/tutorial_camera.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_destructible_rocks.h"
#include "tutorial/tutorial_enemy.h"
#include "tutorial/tutorial_house.h"
#include "tutorial/tutorial_price_tag.h"

namespace playtest {
namespace {

using tutorial::TutorialActiveArea;
using tutorial::TutorialBomb;
using tutorial::TutorialCamera;
using tutorial::TutorialCharacter;
using tutorial::TutorialDestructibleRocks;
using tutorial::TutorialEnemy;
using tutorial::TutorialHouse;
using tutorial::TutorialPriceTag;
using State = TutorialCharacter::State;

const PlayOptions YARD{.scene = "TutorialYard", .usesTestAssets = true};

/// What the first run's steps do before the child may walk: the creature grows in and the raccoon takes its ring.
TutorialCharacter& SetTheYard(Player& player) {
  // The lookups are dereferenced unchecked, so the scene must hold one of each.
  TutorialCharacter& character = *Scenes::FindComponent<TutorialCharacter>();
  TutorialEnemy& raccoon = *Scenes::FindComponent<TutorialEnemy>();
  TutorialActiveArea& ring = *Scenes::FindComponent<TutorialActiveArea>();
  character.Initialize();
  character.Hide();
  raccoon.Initialize();
  ring.Initialize();
  Scenes::FindComponent<TutorialDestructibleRocks>()->Initialize(character);
  Scenes::FindComponent<TutorialHouse>()->Initialize();
  character.Appear();
  // The ring is initialised above before the raccoon is given it.
  raccoon.SetToWaiting(ring);
  TutorialCamera::Instance()->Focus(character.Owner(), TutorialCamera::TutorialCameraFOV::TEN,
                                    TutorialCamera::ZoomSpeed::SLOW);
  player.WaitUntil("the creature to appear", [&] { return character.CurrentState() == State::IDLE; });
  return character;
}

TEST(TutorialYard, TheCreatureBeatsTheRaccoonBlastsTheRocksAndBuildsTheHouse) {
  Play(YARD, [](Player& player) {
    TutorialCharacter& character = SetTheYard(player);
    const auto isStill = [&] { return character.CurrentState() == State::IDLE; };

    player.Tap(PixelOf(Vec3(6, 0, 3)));
    EXPECT_TRUE(IsShown("TargetMarker"));
    // IDLE is also the state before the tap, so the distance below is what proves the walk.
    player.WaitUntil("the creature to arrive", isStill);
    EXPECT_LT(glm::distance(character.Position(), Vec3(6, 0, 3)), 0.1f);

    // Into the raccoon's ring, where it is chased and shoved back out.
    bool wasPushed = false;
    player.Tap(PixelOf(Vec3(2, 0, 12)));
    player.WaitUntil("the raccoon to shove the creature", [&] {
      // The push passes, so it is remembered; IDLE counts as the end only after a push was seen.
      wasPushed |= character.CurrentState() == State::PUSHED;
      return wasPushed && isStill();
    });

    const Ref<TutorialEnemy> raccoon = Scenes::FindComponent<TutorialEnemy>();
    player.Wait(1);
    player.Tap(PixelOf(raccoon->Position() + Vec3(0, 2, 0)));
    EXPECT_EQ(character.CurrentState(), State::ATTACK);
    player.WaitUntilGone("Raccoon");
    player.WaitUntil("the bomb to reach the hand", [&] {
      const Ref<TutorialBomb> bomb = Scenes::FindComponent<TutorialBomb>();
      return bomb && bomb->Owner().Parent() == character.HandPosition();
    });

    // The rocks' step: a tap on them throws the bomb, which blasts them away.
    TutorialDestructibleRocks& rocks = *Scenes::FindComponent<TutorialDestructibleRocks>();
    player.Tap(PixelOf(rocks.Position() + Vec3(0, 2, 0)));
    EXPECT_NE(character.CurrentState(), State::THROWBOMB) << "not before their step begins";
    // Begin is the only step between the tap above and the same tap below, so it is what lets the
    // bomb fly.
    rocks.Begin();
    player.Tap(PixelOf(rocks.Position() + Vec3(0, 2, 0)));
    EXPECT_EQ(character.CurrentState(), State::THROWBOMB);
    player.WaitUntilGone("Rocks");
    EXPECT_FALSE(Scenes::FindComponent<TutorialBomb>());

    // The building step: with four diamonds paid in, a tap on the price puts the house up.
    TutorialHouse& house = *Scenes::FindComponent<TutorialHouse>();
    core::Wallet& wallet = *core::Wallet::Instance();
    // Tops up to exactly 4, for instance by 3 from a balance of 1, so that 0 at the end shows that
    // four were taken.
    wallet.AddDiamonds(4 - wallet.DiamondBalance());
    house.Activate();
    player.Wait(0.5f);
    player.Tap(PixelOf(house.GetComponentInChildren<TutorialPriceTag>()->Owner().Position() + Vec3(0, 1.5f, 0)));
    player.WaitUntilShown("Built");
    EXPECT_EQ(wallet.DiamondBalance(), 0);
    player.WaitUntilGone("Site");
  });
}

}  // namespace
}  // namespace playtest
