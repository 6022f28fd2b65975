/*
 * Feeds window events to Input by hand and checks, frame by frame, what a polling game would see.
 * Injected events wait until test::StepFrames runs a frame, so a check speaks of the frame stepped
 * just before it. The finger helpers need no such step after them in most checks, as they run
 * frames themselves.
 */
#include "engine/input/input.h"

#include "engine/base/application.h"
#include "engine/input/install.h"
#include "support/engine_test.h"
#include "support/finger.h"

namespace engine {
namespace {

using Kind = WindowEvent::Kind;

struct InputTest : testing::Test {
  InputTest() { InstallInput(); }
};

TEST_F(InputTest, ClicksBetweenTwoFramesAreEachSeenAsATouch) {
  for (const Vec2 pixel : {Vec2(10, 20), Vec2(30, 40)}) {
    Input::Inject({Kind::MouseDown, pixel});
    Input::Inject({Kind::MouseMove, pixel + 1.0f});
    Input::Inject({Kind::MouseUp, pixel + 1.0f});
  }
  // Six events are queued, yet each click is spread over two frames, press then release. The press
  // frame shows (10, 20), not the (11, 21) of the move behind it.
  for (const Vec2 pixel : {Vec2(10, 20), Vec2(30, 40)}) {
    test::StepFrames();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].position, pixel);
    EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerHeld());
    test::StepFrames();
    EXPECT_TRUE(Input::WasPointerReleased() && !Input::IsPointerHeld());
  }
  test::StepFrames();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(Input::PointerPosition(), Vec2(31, 41));
}

TEST_F(InputTest, ThePointerIsTheOldestFinger) {
  test::Press({10, 10}, 7);
  test::Press({50, 50}, 3);
  EXPECT_EQ(Input::TouchCount(), 2);
  // Finger 7 came first and stays the pointer although 3 is the lower number.
  EXPECT_FALSE(Input::WasPointerPressed());
  test::MoveFinger({55, 50}, 3);
  EXPECT_EQ(Input::Touches()[1].delta, Vec2(5, 0));
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
  test::Release({10, 10}, 7);
  // A lifted finger still counts in the frame of its release, so finger 3 takes over one frame
  // later.
  test::StepFrames();
  EXPECT_EQ(Input::PointerPosition(), Vec2(55, 50));
}

TEST_F(InputTest, AKeyIsPressedOnceHoweverItRepeats) {
  const WindowEvent down{.kind = Kind::KeyDown, .text = "Escape"};
  Input::Inject(down);
  test::StepFrames();
  EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));
  Input::Inject(down);
  test::StepFrames();
  EXPECT_TRUE(Input::IsKeyHeld(Key::Escape) && !Input::WasKeyPressed(Key::Escape));
  Input::Inject({.kind = Kind::KeyUp, .text = "Escape"});
  test::StepFrames();
  EXPECT_TRUE(Input::WasKeyReleased(Key::Escape) && !Input::IsKeyHeld(Key::Escape));
}

TEST_F(InputTest, AModalHidesEverythingThatBeginsWhileItIsOpen) {
  Object& dialog = Object::Create("Dialog");
  std::vector<Key> modalKeys;
  Input::OnModalKey.Add([&](Key key) { modalKeys.push_back(key); });
  test::Press({1, 1});
  Input::BeginModal(dialog);
  test::StepFrames();
  EXPECT_TRUE(Input::WasPointerReleased());

  test::Press({2, 2}, 1);
  Input::Inject({.kind = Kind::KeyDown, .text = "Menu"});
  test::StepFrames();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::WasKeyPressed(Key::Menu));
  EXPECT_THAT(modalKeys, testing::ElementsAre(Key::Menu));

  // Destroying the dialog ends the modal, but finger 1 and the Menu key went down under it and
  // stay hidden until let go. Otherwise the game would see releases without presses.
  dialog.DestroyNow();
  test::MoveFinger({3, 3}, 1);
  EXPECT_EQ(Input::TouchCount(), 0);
  Input::Inject({.kind = Kind::KeyUp, .text = "Menu"});
  test::Release({3, 3}, 1);
  EXPECT_FALSE(Input::WasPointerReleased() || Input::WasKeyReleased(Key::Menu));
  test::Press({4, 4}, 2);
  EXPECT_TRUE(Input::WasPointerPressed());
}

TEST_F(InputTest, GoingToTheBackgroundEndsTouches) {
  test::Press({1, 1});
  // No release is injected: the pause alone has to end the touch, even when it is over before the
  // next frame.
  Application::SetPaused(true);
  Application::SetPaused(false);
  test::StepFrames();
  EXPECT_TRUE(Input::WasPointerReleased());
}

}  // namespace
}  // namespace engine
