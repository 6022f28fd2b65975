/*
 * Runs tweens on a plain object, frame by frame at 60 frames a second, and checks values both
 * midway and at the end. The fixture installs the render, UI and tween modules, and Count supplies
 * a callback that adds to m_calls, so a test can tell completed tweens from cancelled ones.
 * Routines that await a tween show when it lets its waiter go on.
 */
#include "engine/tween/tween.h"

#include "engine/render/install.h"
#include "engine/render/sprite.h"
#include "engine/tween/install.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/install.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using test::StepFrames;
using test::StepSeconds;

MATCHER_P(IsNear, point, fmt::format("is near {}", point)) { return glm::distance(arg, point) < 1e-3f; }

class Tweens : public testing::Test {
 protected:
  Tweens() {
    InstallRender();
    InstallUi();
    InstallTween();
  }

  Callback Count() {
    return [this] { ++m_calls; };
  }

  // Created before the constructor's body runs, hence before the modules are installed.
  Object& m_egg = Object::Create("Egg");
  int m_calls = 0;
};

TEST_F(Tweens, StartFromWhatTheyFindAfterTheDelayAndArriveExactly) {
  bool wasTweeningAtEnd = true;
  Tween::MoveX(m_egg, 0.3f, 0.5f).Delay(0.25f).Then([&] { wasTweeningAtEnd = Tween::IsTweening(m_egg); });
  StepFrames(10);
  EXPECT_TRUE(Tween::IsTweening(m_egg));
  // Moved at frame 10, while the delay lasts until frame 15, so the tween starts from 100.3. At
  // frame 30 it is halfway to 0.3, at 50.3, and y stays as it was set.
  m_egg.SetPosition({100.3f, 7, 0});
  StepFrames(20);
  EXPECT_THAT(m_egg.Position(), IsNear(Vec3(50.3f, 7, 0)));
  StepFrames(15);
  // Compared exactly: the last step must set the target itself and not a rounded blend.
  EXPECT_EQ(m_egg.Position().x, 0.3f);
  EXPECT_FALSE(wasTweeningAtEnd);
}

TEST_F(Tweens, RunSideBySideAndTheLaterWinsAnAxis) {
  m_egg.SetParent(test::Spawn("{name: Nest, position: [10, 0, 0]}"), Keep::Local);
  Tween::MoveX(m_egg, 20, 1);
  Tween::MoveLocalY(m_egg, 100, 1);
  Tween::MoveLocalY(m_egg, 4, 1).Ease(Ease::InQuad);
  StepSeconds(0.5f);
  // World x is halfway from 10 to 20, which is 5 inside the nest. The first y tween moves to
  // 100/60 in the first frame, and the later one starts from there: a quarter of the way to 4
  // gives 2.25.
  EXPECT_THAT(m_egg.LocalPosition(), IsNear(Vec3(5, LerpUnclamped(100.0f / 60, 4.0f, 0.25f), 0)));
}

Routine RaceWaits(Ref<Object> object, int& late) {
  for (float seconds = 0; seconds < 1; seconds += 0.01f) {
    Tween::Scale(object, seconds, seconds);
    co_await Seconds(seconds);
    // The tween was started before the wait, so when the wait of equal length ends, it must be
    // over. Each one still running counts as late.
    late += Tween::IsTweening(object);
  }
}

TEST_F(Tweens, NeverOutlastAWaitOfEqualLengthWhereverTheyStart) {
  int late = 0;
  const auto race = [&] { return Routine::StartDetached(RaceWaits(Object::Create("Runner"), late)); };
  const Routine last = race();
  // Starts a second race from inside a tween callback, where a new tween could otherwise fall a
  // frame behind.
  Tween::Wait(nullptr, 0).Then([&] { race(); });
  ASSERT_TRUE(test::StepUntil([&] { return !last.IsRunning(); }));
  EXPECT_EQ(late, 0);
}

Routine Await(Tween tween) { co_await tween; }

TEST_F(Tweens, GoOnWhileInactiveAndEndSilentlyWithTheirTarget) {
  m_egg.SetActive(false);
  const Routine first = Routine::StartDetached(Await(Tween::Scale(m_egg, 2, 0.5f).Then(Count())));
  const Routine second = Routine::StartDetached(Await(Tween::Wait(m_egg, 1).Then(Count())));
  // Half a second is 30 frames, so after 29 the routine still waits, inactive object or not.
  StepFrames(29);
  EXPECT_TRUE(first.IsRunning());
  StepFrames();
  EXPECT_FALSE(first.IsRunning());

  const Ref<Object> egg = m_egg;
  m_egg.DestroyNow();
  // A tween on a destroyed object does not run and never calls back.
  EXPECT_FALSE(Tween::Scale(egg, 1, 0.1f).Then(Count()).IsRunning());
  StepSeconds(1);
  // The routine is released although its tween's target is gone; only the callback is left out, so
  // the count stays at 1.
  EXPECT_FALSE(second.IsRunning());
  EXPECT_EQ(m_calls, 1);
}

TEST_F(Tweens, PauseAndCancelByObjectOrId) {
  Object& other = Object::Create("Other");
  Tween::MoveX(m_egg, 1, 1).Then(Count());
  Tween::MoveX(other, 1, 1).Id("slide").Then(Count());
  Tween::Pause(m_egg);
  StepSeconds(0.5f);
  // A paused tween still counts as tweening.
  EXPECT_TRUE(Tween::IsPaused(m_egg) && Tween::IsTweening(m_egg));
  Tween::Resume(m_egg);
  Tween::CancelId("slide");
  StepSeconds(0.25f);
  Tween::Cancel(m_egg);
  StepSeconds(1);
  // The egg moved only in the quarter second between Resume and Cancel; the other one ran for the
  // first half second. Cancelling leaves both where they are and calls nothing.
  EXPECT_NEAR(m_egg.Position().x, 0.25f, 1e-4f);
  EXPECT_NEAR(other.Position().x, 0.5f, 1e-4f);
  EXPECT_EQ(m_calls, 0);
}

TEST_F(Tweens, SurviveCallbacksThatCancelStartAndThrow) {
  Tween::Wait(m_egg, 0).Then([&] {
    Tween::CancelAll();
    // Adds many tweens while the running ones are being updated, right after all of those were
    // cancelled.
    for (int i = 0; i < 100; ++i) Tween::Wait(m_egg, 0).Then(Count());
  });
  Tween::MoveX(m_egg, 1, 0);
  StepFrames(2);
  // The move would have finished at once, but the callback before it had already cancelled it.
  EXPECT_EQ(m_egg.Position().x, 0);
  EXPECT_EQ(m_calls, 100);

  Tween::Value(m_egg, 0, 1, 1, [](float) { throw std::runtime_error("oops"); });
  // An endless loop without length must give the frame back and not spin inside it.
  Tween::Sequence({Tween::Wait(m_egg, 0)}).Loops(Tween::FOREVER);
  Tween::Wait(m_egg, 0).Loops(Tween::FOREVER);
  // Three frames yield a single exception, so the tween that throws is dropped after the first.
  EXPECT_EQ(test::CollectExceptions([] { StepFrames(3); }).size(), 1u);
}

TEST_F(Tweens, LoopFromTheSameStartAndPingPongBackToIt) {
  Tween::MoveX(m_egg, 4, 0.5f).Loops(2).Then(Count());
  Tween::MoveY(m_egg, 4, 0.25f).PingPong(3).Then(Count());
  StepSeconds(0.75f);
  // After 0.75 s x is halfway through its second run from 0. y has done three of its six passes,
  // there and back three times, and so stands at 4.
  EXPECT_THAT(m_egg.Position(), IsNear(Vec3(2, 4, 0)));
  StepSeconds(0.75f);
  EXPECT_EQ(m_egg.Position(), Vec3(4, 0, 0));
  // Then is called once for the whole tween, not for each loop.
  EXPECT_EQ(m_calls, 2);
}

TEST_F(Tweens, RotateTheShortWayUnlessTheyAdd) {
  m_egg.SetLocalEuler({0, 0, 350});
  Tween::RotateZ(m_egg, 10, 1);
  StepSeconds(0.5f);
  // From 350 to 10 the short way is 20 degrees through 0, so halfway the egg is upright.
  EXPECT_THAT(m_egg.Right(), IsNear(RIGHT));
  StepSeconds(0.5f);

  m_egg.SetLocalEuler(Vec3(0));
  Tween::RotateBy(m_egg, {0, 0, -360}, 1);
  StepSeconds(0.25f);
  // Adding -360 is a full turn although start and end look alike; a quarter of it points right
  // down.
  EXPECT_THAT(m_egg.Right(), IsNear(-UP));
}

TEST_F(Tweens, NestInLoopingSequences) {
  const Tween wiggle =
      Tween::Sequence({Tween::RotateBy(m_egg, {0, 0, -16}, 0.11f), Tween::RotateBy(m_egg, {0, 0, 16}, 0.11f)});
  // Four wiggles of 0.22 s and the wait of 1.12 s make a round of 2 s. After 20.55 s ten rounds
  // are done, and the eleventh is 2.5 wiggles in, at -16.
  Tween::Sequence({wiggle.Loops(4).Id("wiggle").Then(Count()), Tween::Wait(m_egg, 1.12f)}).Loops(Tween::FOREVER);
  StepSeconds(20.55f);
  EXPECT_EQ(m_calls, 10);
  EXPECT_NEAR(m_egg.LocalEuler().z, -16, 0.1f);
  StepSeconds(1);
  EXPECT_NEAR(m_egg.LocalEuler().z, 0, 0.01f);

  Tween::CancelId("wiggle");
  StepSeconds(5);
  // Cancelling the nested tween stops its callbacks, but the outer sequence goes on.
  EXPECT_EQ(m_calls, 11);
  EXPECT_TRUE(Tween::IsTweening(m_egg));
}

TEST_F(Tweens, ShakeAlongTheirAxesAndComeBack) {
  m_egg.SetPosition({5, 1, 0});
  const Tween shake = Tween::ShakePosition(m_egg, 0.2f, {.strength = {30, 0, 0}, .vibrato = 50});
  Bounds reach{m_egg.Position(), m_egg.Position()};
  // Looks at each frame, because the shake ends where it began and would leave no trace.
  for (; shake.IsRunning(); StepFrames()) reach.Include(m_egg.Position());
  EXPECT_GT(reach.Size().x, 15);
  EXPECT_EQ(reach.Size().y, 0);
  EXPECT_EQ(m_egg.Position(), Vec3(5, 1, 0));
}

TEST_F(Tweens, FollowAMovingTargetOrAPathAtAnEvenPace) {
  Object& hand = Object::Create("Hand");
  Object& bird = Object::Create("Bird");
  Tween::Follow(m_egg, hand, 1);
  Tween::MoveAlong(bird, {Vec3(0), Vec3(0), Vec3(0), RIGHT * 6.0f, {6, 1, 0}, {6, 1, 0}, {6, 2, 0}}, 1);
  StepSeconds(0.5f);
  // The path goes 6 to the right and 2 up. At an even pace half of its length of 8 is x = 4,
  // though the corner is the middle point of the list.
  EXPECT_NEAR(bird.Position().x, 4, 0.02f);
  hand.SetPosition({0, 3, 0});
  // One frame lets the egg's tween see the new place before the hand goes; it then ends at that
  // last known position.
  StepFrames();
  hand.Destroy();
  StepSeconds(0.5f);
  EXPECT_EQ(m_egg.Position(), Vec3(0, 3, 0));
  EXPECT_EQ(bird.Position(), Vec3(6, 2, 0));
}

TEST_F(Tweens, FindTheColourAndRectangleThatAreMeant) {
  Sprite& sprite = m_egg.AddComponent<Sprite>();
  Object& panel =
      test::Spawn("{name: Top, Canvas: {}, children: [{name: Panel, Image: {}, CanvasGroup: {}}]}").Child(0);
  const Ref<Image> image = panel.GetComponent<Image>();
  // Tint and fade run together on one sprite: the first must leave alpha alone and the second the
  // colour.
  Tween::Tint(m_egg, BLACK, 0.1f);
  Tween::Fade(m_egg, 0.5f, 0.1f);
  // Given the object, the fade goes to its CanvasGroup; given the image, it changes that image's
  // own alpha.
  Tween::Fade(panel, 0.25f, 0.1f);
  Tween::Fade(image, 0.75f, 0.1f);
  Tween::Width(panel, 40, 0.1f);
  Tween::MoveAnchoredY(panel, -1000, 0.1f);
  StepSeconds(0.1f);
  EXPECT_EQ(sprite.color, BLACK.WithAlpha(0.5f));
  EXPECT_EQ(panel.GetComponent<CanvasGroup>()->alpha, 0.25f);
  EXPECT_EQ(image->color.a, 0.75f);
  EXPECT_EQ(image->GetRect().Width(), 40);
  EXPECT_EQ(image->GetRect().AnchoredPosition().y, -1000);
}

}  // namespace
}  // namespace engine
