#include "engine/scene/scenes.h"
#include "play.h"
#include "tutorial/tutorial_active_area.h"
#include "tutorial/tutorial_bomb.h"
#include "tutorial/tutorial_camera.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_enemy.h"

namespace playtest {
namespace {

using tutorial::TutorialActiveArea;
using tutorial::TutorialBomb;
using tutorial::TutorialCamera;
using tutorial::TutorialCharacter;
using tutorial::TutorialEnemy;
using State = TutorialCharacter::State;

const PlayOptions YARD{.scene = "TutorialYard", .usesTestAssets = true};

/// What the first run's steps do before the child may walk: the creature grows in and the raccoon takes its ring.
TutorialCharacter& SetTheYard(Player& player) {
  TutorialCharacter& character = *Scenes::FindComponent<TutorialCharacter>();
  TutorialEnemy& raccoon = *Scenes::FindComponent<TutorialEnemy>();
  TutorialActiveArea& ring = *Scenes::FindComponent<TutorialActiveArea>();
  character.Initialize();
  character.Hide();
  raccoon.Initialize();
  ring.Initialize();
  character.Appear();
  raccoon.SetToWaiting(ring);
  TutorialCamera::Instance()->Focus(character.Owner(), TutorialCamera::TutorialCameraFOV::TEN,
                                    TutorialCamera::ZoomSpeed::SLOW);
  player.WaitUntil("the creature to appear", [&] { return character.CurrentState() == State::IDLE; });
  return character;
}

TEST(TutorialYard, TheCreatureWalksIsShovedByTheRaccoonAndBeatsItWithABall) {
  Play(YARD, [](Player& player) {
    TutorialCharacter& character = SetTheYard(player);
    const auto isStill = [&] { return character.CurrentState() == State::IDLE; };

    player.Tap(PixelOf(Vec3(6, 0, 3)));
    EXPECT_TRUE(IsShown("TargetMarker"));
    player.WaitUntil("the creature to arrive", isStill);
    EXPECT_LT(glm::distance(character.Position(), Vec3(6, 0, 3)), 0.1f);

    // Into the raccoon's ring, where it is chased and shoved back out.
    bool wasPushed = false;
    player.Tap(PixelOf(Vec3(2, 0, 12)));
    player.WaitUntil("the raccoon to shove the creature", [&] {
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
  });
}

}  // namespace
}  // namespace playtest
