/*
 * Checks that the debug switches turn things off and, sent again, turn the same things back on.
 * Objects that are off are not found by name, so the component has to remember what it switched.
 */
#include "home/debug/entity_disabler.h"

#include "app/game.h"
#include "support/engine_test.h"

namespace home {
namespace {

TEST(EntityDisabler, FindsAgainWhatItSwitchedOff) {
  app::InstallGame();
  const auto disabler = test::Spawn("{name: Switches, EntityDisabler: {}}").GetComponent<EntityDisabler>();
  // Sends the actions by name, as a scene's button would, and fails if no component takes one.
  const auto switchAll = [&] {
    for (const char* action : {"DisableCharacterAnimations", "DisableCharacter", "DisableGroundRenderer",
                               "DisableAllActivities", "DisableAllConstructionSites"}) {
      ASSERT_TRUE(disabler->Owner().SendMessage(action));
    }
  };
  // With nothing to switch, nothing is remembered as off.
  switchAll();

  test::LoadScene("WalkingGround");
  test::Spawn("{name: Lawn, tag: GroundRenderer}");
  // The first round switches off, the second on again.
  for (const bool isOn : {false, true}) {
    switchAll();
    test::StepFrames();
    for (const char* name : {"Wuffet", "Wuffet/Figure", "Lawn"}) {
      EXPECT_EQ(static_cast<bool>(Object::Find(name)), isOn) << name;
    }
  }
}

}  // namespace
}  // namespace home
