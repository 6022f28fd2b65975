/*
 * Starts the game as a container, waits for the Intro scene and judges the run by the events the
 * player recorded and the files left in the save folder. Runs within one test share that folder,
 * so what the first run installs is what the second one finds. A test that needs the leftovers of
 * an earlier run writes them itself before it plays. The tap test looks at live state instead: the
 * log's switch and a page served on this machine.
 */
#include "appshell/bridge/ov_application.h"
#include "engine/audio/sound_listener.h"
#include "engine/base/log.h"
#include "engine/net/web_request.h"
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
    // Exactly one of each, so a missing component fails here and so does a second one picked up on
    // the way through Container and Launch.
    EXPECT_EQ(Scenes::FindComponents<appshell::OVApplication>().size(), 1u);
    EXPECT_EQ(Scenes::FindComponents<SoundListener>().size(), 1u);
  });
  for (const char* file : {"AssetBundle", "ResourcesManifest.cfg", "mainapp/launch"}) {
    EXPECT_NE(ReadSave(std::string("AssetBundle/mainapp/") + file), "") << file;
  }
  // The second pattern ends at the opening quote of the value, so whatever version was copied
  // passes.
  EXPECT_THAT(ReadSave("preferences.json"), testing::HasSubstr(R"("mainapp_CopyAllInitialFiles_IsFinished":1)"));
  EXPECT_THAT(ReadSave("preferences.json"), testing::HasSubstr(R"("Copied_Version_mainapp":")"));

  // This run starts with the flag and files of the first, so the copy must not be logged again,
  // while the launch must still finish.
  Play(FromPacks(), [](Player& player) {
    player.WaitForScene("Intro");
    EXPECT_EQ(player.CountEvents("log info mainapp  Start => CopyAllInitialFiles"), 0);
    EXPECT_EQ(player.CountEvents("log info mainapp AssetbundleSubGameManager launch finish:mainapp"), 1);
  });
}

TEST(ContentPacks, TheContainerDeploysABackgroundPackageFetchedInAnEarlierRun) {
  // The task is downloaded but not deployed: it has a downloadedTime, no deployedTime and state 2.
  // The start must bring it to state 4.
  WriteSave("AssetBundle/background/task_info.json",
            R"({"tasks":[{"url":"http://127.0.0.1:9/bg/","md5":"","luaCmd":"","fileName":"extra.zip",)"
            R"("downloadedTime":"20260101000000","deployedTime":"","_state":2}]})");
  WriteSave("AssetBundle/background/unzipped/extra/readme.txt", "unpacked last time");
  Play(FromPacks(), [](Player& player) { player.WaitForScene("Intro"); });
  EXPECT_EQ(ReadSave("AssetBundle/extra/readme.txt"), "unpacked last time");
  // The unpacked files are moved, not copied, so nothing may be left to read at the old place.
  EXPECT_EQ(ReadSave("AssetBundle/background/unzipped/extra/readme.txt"), "");
  EXPECT_THAT(ReadSave("AssetBundle/background/task_info.json"), testing::HasSubstr(R"("_state":4)"));
  EXPECT_THAT(ReadSave("AssetBundle/mainapp/ResourcesManifest.cfg"), testing::Not(testing::IsEmpty()));
}

TEST(ContentPacks, TheContainersTapCommandsSwitchTheLogAndTheDebugConsole) {
  Play(FromPacks(), [](Player& player) {
    player.WaitForScene("Intro");
    // The middles of the screen's edges, in pixels from the top left of 1280x720.
    const auto tapAll = [&](std::initializer_list<const char*> places) {
      // A step after each tap keeps two taps from falling into the same one, and the extra step at
      // the end comes before the caller reads the result.
      for (const char* place : places) {
        player.Tap(place);
        player.Step();
      }
      player.Step();
    };
    constexpr const char* LEFT = "2,360";
    constexpr const char* RIGHT = "1277,360";
    constexpr const char* TOP = "640,2";
    constexpr const char* BOTTOM = "640,717";
    tapAll({LEFT, RIGHT, TOP, BOTTOM, LEFT});
    EXPECT_TRUE(Log::IsEnabled());
    // The same five taps are a toggle: on the first time, off the second.
    tapAll({LEFT, RIGHT, TOP, BOTTOM, LEFT});
    EXPECT_FALSE(Log::IsEnabled());

    // Starting and ending at the top is a separate command. It switches the log too, and while it
    // is on the page below must answer with status 200.
    tapAll({TOP, LEFT, BOTTOM, RIGHT, TOP});
    EXPECT_TRUE(Log::IsEnabled());
    WebRequest page(HttpRequest{.url = "http://127.0.0.1:55055/", .timeout = std::chrono::seconds(10)});
    page.Send();
    page.Wait();
    EXPECT_EQ(page.Status(), 200) << page.Error();
    tapAll({TOP, LEFT, BOTTOM, RIGHT, TOP});
    EXPECT_FALSE(Log::IsEnabled());
  });
}

}  // namespace
}  // namespace playtest
