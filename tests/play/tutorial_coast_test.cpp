#include <cstdlib>

#include "engine/scene/scenes.h"
#include "play.h"
#include "tutorial/tutorial_character.h"
#include "tutorial/tutorial_egg_bailout.h"
#include "tutorial/tutorial_egg_bailout_egg.h"
#include "tutorial/tutorial_enemy.h"
#include "tutorial/tutorial_funnel.h"
#include "tutorial/tutorial_ground.h"
#include "world/bag/items_bag.h"

namespace playtest {
namespace {

using tutorial::TutorialCharacter;
using tutorial::TutorialEggBailout;
using tutorial::TutorialEggBailoutEgg;
using tutorial::TutorialEnemy;
using tutorial::TutorialFunnel;
using State = TutorialCharacter::State;
using Step = tutorial::TutorialActivity::TutorialActivityState;

const PlayOptions COAST{.scene = "TutorialCoast", .usesTestAssets = true};

/// With TUTORIAL_SHOTS naming a folder, each moment is kept there as a picture to look at.
void Snap(Player& player, const std::string& name) {
  if (const char* folder = std::getenv("TUTORIAL_SHOTS")) player.Shoot(std::string(folder) + "/" + name + ".png");
}

/// The creature grows in where the nursery would have left it, and the funnel is followed into `funnel`.
TutorialCharacter& Arrive(Player& player, std::vector<std::string>& funnel) {
  TutorialFunnel::OnTracked.Add([&funnel](std::string_view step) { funnel.emplace_back(step); });
  TutorialCharacter& character = *Scenes::FindComponent<TutorialCharacter>();
  character.Initialize();
  character.Hide();
  character.Appear();
  player.WaitUntil("the creature to appear", [&] { return character.CurrentState() == State::IDLE; });
  return character;
}

/// Taps the raccoon from where the creature stands, and waits for the freed egg to land in the basket.
void RescueTheEgg(Player& player, TutorialCharacter& character) {
  const Ref<TutorialEggBailout> rescue = Scenes::FindComponent<TutorialEggBailout>();
  const Ref<TutorialEggBailoutEgg> egg = rescue->BailoutEgg();
  const Ref<TutorialEnemy> raccoon = Scenes::FindComponent<TutorialEnemy>();
  player.WaitUntil("the hand on the raccoon", [&] { return rescue->Hint() && raccoon->Owner().LocalScale().x > 0.9f; });
  EXPECT_EQ(egg->CurrentState(), TutorialEggBailoutEgg::State::JAILED);
  Snap(player, "1-raccoon");
  player.Wait(1);
  player.Tap(PixelOf(raccoon->Position() + Vec3(0, 2, 0)));
  player.WaitUntil("the egg to break out",
                   [&] { return egg->CurrentState() == TutorialEggBailoutEgg::State::UNLOCKED; });
  Snap(player, "2-free");
  player.WaitUntil("the egg to land in the basket", [&] { return rescue->State() == Step::COMPLETED; });
  Snap(player, "3-carried");
  EXPECT_TRUE(egg && egg->Owner().IsWithin(character.Owner())) << "it rides in a slot of the basket";
  EXPECT_TRUE(character.GetComponentInChildren<world::ItemsBag>());
}

TEST(TutorialCoast, TheRaccoonIsBeatenAndTheFreedEggJumpsIntoTheBasket) {
  Play(COAST, [](Player& player) {
    std::vector<std::string> funnel;
    TutorialCharacter& character = Arrive(player, funnel);
    RescueTheEgg(player, character);
    EXPECT_EQ(funnel, (std::vector<std::string>{"11_RacoonDefeated", "12_EggFreed"}));
    EXPECT_TRUE(Scenes::FindComponent<tutorial::TutorialGround>()->IsWalkable());
  });
  EXPECT_TRUE(ReadSave("CharacterData_saved.json").empty()) << "nothing is saved before the boat";
}

}  // namespace
}  // namespace playtest
