/*
 * Loads a small scene with a GameLauncher and steps the engine until an object named GameLaunch
 * appears, made from a template in the mainapp pack that the fixture ships. The tests then check
 * what the launch left behind: exactly one OVApplication, whether or not the scene brought its
 * own, and the sequences in the shared settings. Those settings are read during the launch, so a
 * test that needs its own values writes them before it loads the scene.
 */
#include "appshell/app/game_launcher.h"

#include "appshell/bridge/ov_application.h"
#include "appshell/debug/runtime_debug.h"
#include "appshell/install.h"
#include "baselib/settings/setting_reader.h"
#include "engine/input/install.h"
#include "engine/ui/install.h"
#include "pack_fixture.h"
#include "packs/install.h"
#include "packs/resources_manager.h"
#include "support/engine_test.h"

namespace appshell {
namespace {

using testing::ElementsAre;

class Launcher : public testing::Test {
 protected:
  Launcher() {
    InstallInput();
    InstallUi();
    InstallAppShell();
    packs::InstallPacks();
    m_packs.Ship("mainapp",
                 packs::test::PackFixture::Source(1, {{.Name = "launch", .Files = {"templates/GameLaunch.yaml"}}}));
  }

  packs::test::PackFixture m_packs;
};

TEST_F(Launcher, MakesTheLaunchTemplateFromTheReadyPackWithTheSceneReceiver) {
  // Starts as false, so the true found after the launch must have been written on the way.
  baselib::SettingReader::ScriptableObject()->IsNeedHotFix = false;
  // LogSwitcher has to end up with this order, while ConsoleServerSwitcher gets the launcher's own
  // constant whatever is set here.
  baselib::SettingReader::ScriptableObject()->CommandPostions = {baselib::CommandPosEnum::Top,
                                                                 baselib::CommandPosEnum::Bottom};
  test::LoadSceneText("[{name: Receiver, OVApplication: }, {name: Launcher, GameLauncher: }]");
  ASSERT_TRUE(test::StepUntil([] { return Object::Find("GameLaunch") != nullptr; }, 5));
  EXPECT_EQ(Scenes::FindComponents<OVApplication>().size(), 1u);
  EXPECT_TRUE(baselib::SettingReader::ScriptableObject()->IsNeedHotFix);
  EXPECT_EQ(packs::ResourcesManager::LoadPattern->ResourcesLoadPatternEnum(), packs::LoadPatternEnum::AssetBundle);
  EXPECT_THAT(Object::Find("LogSwitcher")->GetComponent<RuntimeDebug>()->CommandPositions,
              ElementsAre(baselib::CommandPosEnum::Top, baselib::CommandPosEnum::Bottom));
  EXPECT_EQ(Object::Find("ConsoleServerSwitcher")->GetComponent<RuntimeDebug>()->CommandPositions,
            GameLauncher::CONSOLE_SEQUENCE);
}

TEST_F(Launcher, MakesTheReceiverWhenTheSceneHasNone) {
  test::LoadSceneText("[{name: Launcher, GameLauncher: }]");
  ASSERT_TRUE(test::StepUntil([] { return Object::Find("GameLaunch") != nullptr; }, 5));
  EXPECT_EQ(Scenes::FindComponents<OVApplication>().size(), 1u);
  // This test sets no sequence, so the settings hold the default one.
  EXPECT_EQ(baselib::SettingReader::ScriptableObject()->CommandPostions, GameLauncher::DEFAULT_LOG_SEQUENCE);
}

}  // namespace
}  // namespace appshell
