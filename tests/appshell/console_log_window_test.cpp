/*
 * Checks an on-screen log panel that collects lines from Log as coloured markup in Label blocks,
 * newest line first. Lines reach the labels only as frames pass, so the tests step frames between
 * writing and looking. An error opens the panel by itself, while an information line leaves it
 * closed. The amount of text is bounded by a limit on blocks and a length per block.
 */
#include "appshell/debug/console_log_window.h"

#include "appshell/install.h"
#include "engine/input/install.h"
#include "engine/ui/install.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace appshell {
namespace {

class LogPanel : public testing::Test {
 protected:
  static bool Load() {
    InstallInput();
    InstallUi();
    InstallAppShell();
    test::LoadSceneText(R"(- name: Console
  Canvas:
  ConsoleLogWindow: {contentGo: Panel/Blocks, panelGo: Panel, clearBtn: Panel/Clear, closeBtn: Panel/Close}
  children:
    - name: Panel
      UiRect:
      children: [{name: Blocks, UiRect: }, {name: Clear, UiRect: , Button: }, {name: Close, UiRect: , Button: }]
)");
    test::StepFrames();
    return true;
  }

  // Loading happens in a member initialiser because panel and blocks, declared after it, are
  // references looked up in the loaded scene. Moving it below them, or into a constructor body,
  // would run those lookups before the scene exists.
  bool m_isLoaded = Load();

  static Object& Blocks() { return Object::Find("Console")->Child(0).Child(0); }
  static std::string FirstBlock() { return Blocks().Child(0).GetComponent<Label>()->text; }

  ConsoleLogWindow& panel = *Object::Find("Console")->GetComponent<ConsoleLogWindow>();
  Object& blocks = Blocks();
};

TEST_F(LogPanel, ColoursEachKindOfLine) {
  EXPECT_EQ(ConsoleLogWindow::GetFormatLog(LogLevel::Error, "e"), "\n<color=red>e</color>");
  EXPECT_EQ(ConsoleLogWindow::GetFormatLog(LogLevel::Exception, "x"), "\n<color=red>x</color>");
  EXPECT_EQ(ConsoleLogWindow::GetFormatLog(LogLevel::Warning, "w"), "\n<color=yellow>w</color>");
  // An assertion is white in this panel, whereas the Daddy window files it with the errors in red.
  EXPECT_EQ(ConsoleLogWindow::GetFormatLog(LogLevel::Assert, "a"), "\n<color=white>a</color>");
  EXPECT_EQ(ConsoleLogWindow::GetFormatLog(LogLevel::Info, "i"), "\n<color=white>i</color>");
}

TEST_F(LogPanel, ShowsOnAnErrorTheNextFrameWithTheNewestLineFirst) {
  Log::Info("before");
  test::StepFrames(2);
  EXPECT_FALSE(panel.IsVisible());
  Log::Error("broken");
  test::StepFrames();
  EXPECT_TRUE(panel.IsVisible());
  test::StepFrames(2);
  ASSERT_EQ(blocks.ChildCount(), 1);
  EXPECT_TRUE(FirstBlock().starts_with("\n<color=red><b>broken</b>"));
  // This line was logged while the panel was still hidden, so lines are collected before it opens
  // and not only from then on.
  EXPECT_NE(FirstBlock().find("<b>before</b>"), std::string::npos);
}

TEST_F(LogPanel, KeepsThreeBlocksAndReusesTheOldest) {
  panel.SetVisible(true);
  test::StepFrames(2);
  // Twelve lines of 4000 characters, each followed by a frame, bring more text than the blocks may
  // keep.
  const std::string line(4000, 'x');
  for (int index = 0; index < 12; ++index) {
    Log::Info("{}", line);
    test::StepFrames();
  }
  EXPECT_EQ(blocks.ChildCount(), ConsoleLogWindow::MOST_BLOCKS);
  for (int index = 0; index < blocks.ChildCount(); ++index) {
    // The block length is a soft limit: a block may run over it by the last line added, which is
    // 4000 characters plus at most 100 of markup.
    EXPECT_LE(blocks.Child(index).GetComponent<Label>()->text.size(), ConsoleLogWindow::BLOCK_LENGTH + 4100);
  }
  // Child(1) of the panel is the Clear button. The handler is called directly, and the blocks are
  // gone at once, without another frame.
  panel.OnClick(Object::Find("Console")->Child(0).Child(1));
  EXPECT_EQ(blocks.ChildCount(), 0);
  // The click's own line starts a new block.
  test::StepFrames(2);
  EXPECT_EQ(blocks.ChildCount(), 1);
  EXPECT_TRUE(FirstBlock().starts_with("\n<color=white><b>clicked:Clear</b>"));
}

}  // namespace
}  // namespace appshell
