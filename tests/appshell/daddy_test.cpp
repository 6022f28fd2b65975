/*
 * Checks a developer window that files log lines by kind and can be opened by an error or by eight
 * fingers on the screen. Lines and touches take effect when a frame is stepped, after which the
 * tests read isOpen and the text from LogOf. The text commands act on the same window through its
 * public flags, and on Preferences, and they answer with a line of text. The last test looks at
 * rendered pixels to see which colour the log view really shows.
 */
#include "appshell/debug/daddy.h"

#include "appshell/debug/daddy_commands.h"
#include "appshell/install.h"
#include "engine/input/install.h"
#include "engine/render/install.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace appshell {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class DeveloperWindow : public testing::Test {
 protected:
  DeveloperWindow() {
    InstallInput();
    InstallAppShell();
    test::LoadSceneText("- {name: Window, Daddy: }");
  }
  Daddy& window = *Daddy::Instance();
};

TEST_F(DeveloperWindow, FilesEachKindOfLineAndOpensOnErrorsAlone) {
  Log::Info("plain");
  Log::Warning("careful");
  // An assertion is filed under Error and shown in red, but unlike a true error it leaves the
  // window closed.
  Log::Write(LogLevel::Assert, "asserted");
  test::StepFrames();
  EXPECT_FALSE(window.isOpen);
  EXPECT_THAT(window.LogOf(Daddy::PrintType::Normal), HasSubstr("<color=white><b>plain</b>"));
  EXPECT_THAT(window.LogOf(Daddy::PrintType::Warning), HasSubstr("<color=yellow><b>careful</b>"));
  EXPECT_THAT(window.LogOf(Daddy::PrintType::Error), HasSubstr("<color=red><b>asserted</b>"));
  EXPECT_THAT(window.LogOf(Daddy::PrintType::All), HasSubstr("careful"));

  Log::Error("broken");
  test::StepFrames();
  EXPECT_TRUE(window.isOpen);
}

TEST_F(DeveloperWindow, EightFingersOpenItAndSevenDoNot) {
  // The fingers are not released, so they add up: after the loop seven are down at once, and the
  // press below is the eighth.
  for (int finger = 0; finger < 7; ++finger) test::Press(Vec2(100 + 50 * finger, 300), finger);
  test::StepFrames();
  EXPECT_FALSE(window.isOpen);
  test::Press(Vec2(500, 500), 7);
  test::StepFrames();
  EXPECT_TRUE(window.isOpen);
}

TEST_F(DeveloperWindow, OneWindowAtATimeAndTheCommandsWork) {
  // Loading a second window leaves just one in the scenes, and it is the first that stays.
  test::LoadSceneText("- {name: Second, Daddy: }");
  EXPECT_EQ(Scenes::FindComponents<Daddy>().size(), 1u);
  EXPECT_EQ(Daddy::Instance().Get(), &window);

  DaddyCommands::ShowLogWindow();
  EXPECT_TRUE(window.isLogWindowOpen);
  window.isOpen = true;
  DaddyCommands::HideMainWindow();
  EXPECT_FALSE(window.isOpen);

  // The reply shows the old and the new value. A key not yet written reads as 0, and in the string
  // command below as an empty text, which leaves two spaces before the arrow.
  EXPECT_EQ(DaddyCommands::WriteKeyIntValue("coins,5"), ">> coins : 0 --> 5");
  EXPECT_EQ(Preferences::GetInt("coins"), 5);
  EXPECT_THAT(DaddyCommands::WriteKeyIntValue("coins,five"), HasSubstr("not a whole number"));
  EXPECT_EQ(DaddyCommands::WriteKeyStringValue("name,Wuffet"), ">> name :  --> Wuffet");
  EXPECT_EQ(DaddyCommands::OpenPath("anything"), DaddyCommands::DONE);
}

TEST_F(DeveloperWindow, TheLogViewShowsEachEntryInTheColourOfItsKind) {
  InstallRender();
  Screen::SetSize(640, 360);
  const auto redPixels = [] {
    const Bitmap shot = Rendering::Screenshot();
    int count = 0;
    for (int y = 0; y < shot.Height(); ++y) {
      for (int x = 0; x < shot.Width(); ++x) {
        const Color pixel = shot.Pixel(x, y);
        // The comparison adds 1 or 0. Yellow has a high green part and so does not count as red.
        count += pixel.r > 0.7f && pixel.g < 0.3f && pixel.b < 0.3f;
      }
    }
    return count;
  };
  Log::Warning("careful");
  window.isOpen = true;
  window.isLogWindowOpen = true;
  test::StepFrames();
  // Zero here also shows that nothing else in the open window passes for red, so the pixels
  // counted below come from the error line.
  EXPECT_EQ(redPixels(), 0);

  Log::Error("broken");
  window.mPrintType = Daddy::PrintType::Error;
  test::StepFrames();
  EXPECT_GT(redPixels(), 20);
}

}  // namespace
}  // namespace appshell
