#include "appshell/bridge/ov_application.h"
#include "engine/audio/sound_listener.h"
#include "play.h"

namespace playtest {
namespace {

PlayOptions FromPacks() {
  PlayOptions options;
  options.game.isContainer = true;
  return options;
}

TEST(ContentPacks, TheContainerInstallsTheMainPackOnceAndReachesTheMenu) {
  Play(FromPacks(), [](Player& player) {
    player.WaitForScene("Intro");
    EXPECT_EQ(player.CountEvents("scene Container"), 1);
    EXPECT_EQ(player.CountEvents("scene Launch"), 1);
    EXPECT_EQ(player.CountEvents("log info mainapp  Start => CopyAllInitialFiles"), 1);
    player.Step();
    EXPECT_EQ(Scenes::FindComponents<appshell::OVApplication>().size(), 1u);
    EXPECT_EQ(Scenes::FindComponents<SoundListener>().size(), 1u);
  });
  for (const char* file : {"AssetBundle", "ResourcesManifest.cfg", "mainapp/launch"}) {
    EXPECT_NE(ReadSave(std::string("AssetBundle/mainapp/") + file), "") << file;
  }
  EXPECT_THAT(ReadSave("preferences.json"), testing::HasSubstr(R"("mainapp_CopyAllInitialFiles_IsFinished":1)"));
  EXPECT_THAT(ReadSave("preferences.json"), testing::HasSubstr(R"("Copied_Version_mainapp":")"));

  Play(FromPacks(), [](Player& player) {
    player.WaitForScene("Intro");
    EXPECT_EQ(player.CountEvents("log info mainapp  Start => CopyAllInitialFiles"), 0);
    EXPECT_EQ(player.CountEvents("log info mainapp AssetbundleSubGameManager launch finish:mainapp"), 1);
  });
}

}  // namespace
}  // namespace playtest
