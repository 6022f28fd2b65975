/*
 * Checks a hidden switch that is worked by pressing named screen positions in a fixed order. A
 * press counts for a position when it falls within a radius of that position's point, and both
 * point and radius follow from the screen size, which the fixture sets first. A completed sequence
 * flips a state and hands it to the callback, a frame after the last press. The fixture collects
 * these states, so the tests can read how often and which way the switch went.
 */
#include "appshell/debug/runtime_debug.h"

#include "appshell/install.h"
#include "engine/input/install.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace appshell {
namespace {

using enum baselib::CommandPosEnum;
using testing::ElementsAre;

class HiddenCommand : public testing::Test {
 protected:
  HiddenCommand() {
    InstallInput();
    InstallAppShell();
    Screen::SetSize(1080, 1920);
  }

  RuntimeDebug& Create(const RuntimeDebug::Sequence& sequence) {
    RuntimeDebug& command =
        RuntimeDebug::CreateRuntimeCommand("Switch", sequence, [this](bool state) { states.push_back(state); });
    test::StepFrames();
    return command;
  }

  static void TapAt(baselib::CommandPosEnum position) { test::Tap(RuntimeDebug::PointOf(position, Screen::Size())); }

  std::vector<bool> states;
};

TEST_F(HiddenCommand, TheRadiusIsAFifthOfTheWidthAndItsEdgeCounts) {
  RuntimeDebug& command = Create({LeftTop});
  // A fifth of the width of 1080 pixels.
  EXPECT_EQ(command.AreaInPixel(), 216);
  struct Case {
    Vec2 pixel;
    baselib::CommandPosEnum target;
    bool matches;
  };
  // LeftTop is the corner (0, 1920). The press at (100, 1800) is about 156 pixels from it and so
  // inside the radius of 216. At (216, 1920) the distance equals the radius and still counts; one
  // pixel further does not.
  for (const Case& one :
       {Case{{100, 1800}, LeftTop, true}, Case{{100, 1800}, Top, false}, Case{{216, 1920}, LeftTop, true},
        Case{{217, 1920}, LeftTop, false}, Case{{540, 960}, Right, false}, Case{{1080, 1000}, Right, true}}) {
    test::Press(one.pixel);
    // Asked between press and release, because the check looks at the press of the moment and is
    // not given a position.
    EXPECT_EQ(command.ValidateClickPos(one.target), one.matches) << one.pixel.x << "," << one.pixel.y;
    test::Release(one.pixel);
  }
  EXPECT_FALSE(command.ValidateClickPos(static_cast<baselib::CommandPosEnum>(8)));
}

TEST_F(HiddenCommand, AWholeSequenceFlipsTheStateOneFrameAfterItsLastPress) {
  // Left both begins and ends the sequence, so a final press counted twice would upset the second
  // round below.
  RuntimeDebug& command = Create({Left, Right, Top, Bottom, Left});
  for (const baselib::CommandPosEnum position : {Left, Right, Top, Bottom, Left}) TapAt(position);
  // The callback may or may not have run by the end of the last tap, so both are allowed here; the
  // next two frames settle it.
  EXPECT_TRUE(states.empty() || states == std::vector{true});
  test::StepFrames(2);
  EXPECT_THAT(states, ElementsAre(true));
  EXPECT_TRUE(command.IsSomethingEnabled());

  // The press that ended it did not begin another round.
  for (const baselib::CommandPosEnum position : {Left, Right, Top, Bottom, Left}) TapAt(position);
  test::StepFrames(2);
  EXPECT_THAT(states, ElementsAre(true, false));
}

TEST_F(HiddenCommand, AWrongPressStartsTheSequenceAgain) {
  Create({Left, Right, Top});
  // Bottom comes where Top is due and discards the progress made. The Top after it therefore
  // completes nothing, although Left, Right and Top were all pressed in order.
  for (const baselib::CommandPosEnum position : {Left, Right, Bottom, Top}) TapAt(position);
  test::StepFrames(2);
  EXPECT_TRUE(states.empty());
  for (const baselib::CommandPosEnum position : {Left, Right, Top}) TapAt(position);
  test::StepFrames(2);
  EXPECT_THAT(states, ElementsAre(true));
}

TEST_F(HiddenCommand, AnEmptySequenceNeverFires) {
  // With no positions to wait for, the sequence could be taken as complete at any press; three
  // presses show that it is not.
  Create({});
  for (int press = 0; press < 3; ++press) TapAt(Left);
  test::StepFrames(2);
  EXPECT_TRUE(states.empty());
}

}  // namespace
}  // namespace appshell
