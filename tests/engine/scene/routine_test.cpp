/*
 * Checks coroutines that run on a component: how long they wait, how one awaits another, and how
 * they end by being stopped, by an exception or with their object. Actor offers an endless
 * routine, one that runs a callback and one that awaits an inner routine, and its counters show
 * how far each got.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

class Actor final : public Component {
 public:
  Routine Count(Wait wait) {
    // The deleter runs even for a null pointer, so exits goes up when the coroutine's frame is
    // destroyed, which is the only way out of the endless loop.
    const std::shared_ptr<void> onExit(nullptr, [this](void*) { ++exits; });
    for (;;) {
      ++ticks;
      co_await wait;
    }
  }
  Routine Do(Callback action, bool waitsFirst) {
    if (waitsFirst) co_await NextFrame();
    action();
    ++ticks;
  }
  Routine Around(Routine inner) {
    co_await inner;
    ++afterInner;
  }

  int ticks = 0, exits = 0, afterInner = 0;
};

class Routines : public testing::Test {
 protected:
  Actor& actor = Object::Create("Actor").AddComponent<Actor>();
};

TEST_F(Routines, RunAtOnceAndWaitWholeFrames) {
  // At 60 frames per second 0.11 seconds is 6.6 frames and rounds up to 7, while a wait of zero
  // still takes one frame.
  for (const auto& [seconds, frames] : {std::pair{0.5f, 30}, {0.1f, 6}, {1.2f, 72}, {0.0f, 1}, {0.11f, 7}}) {
    actor.ticks = 0;
    // Starting runs the routine up to its first wait, so ticks is already 1 before a frame is
    // stepped.
    const Routine routine = actor.StartRoutine(actor.Count(Seconds(seconds)));
    test::StepFrames(frames - 1);
    EXPECT_EQ(actor.ticks, 1) << seconds;
    test::StepFrames();
    EXPECT_EQ(actor.ticks, 2) << seconds;
    routine.Stop();
  }
}

TEST_F(Routines, EndForGoodWithTheirPartsWhenDeactivated) {
  const Routine routine = actor.StartRoutine(actor.Around(actor.Count(NextFrame())));
  actor.Owner().SetActive(false);
  actor.Owner().SetActive(true);
  // Starting an ended routine again must not revive it: ticks stays at 1.
  actor.StartRoutine(routine);
  test::StepFrames(3);
  EXPECT_EQ(std::tuple(actor.ticks, actor.exits, actor.afterInner), std::tuple(1, 1, 0));
}

TEST_F(Routines, APartMayDestroyItsOwnObjectAndStillFinishItsStretch) {
  for (const bool waitsFirst : {false, true}) {
    Actor& victim = Object::Create("Victim").AddComponent<Actor>();
    int reached = 0;
    const Callback selfDestruct = [&] {
      victim.Owner().DestroyNow();
      ++reached;
    };
    // The routines are members of actor and merely run on victim, so the code after the callback
    // still touches a living object. The outer routine is not resumed.
    const Routine routine = victim.StartRoutine(actor.Around(actor.Do(selfDestruct, waitsFirst)));
    test::StepFrames(2);
    EXPECT_EQ(std::tuple(reached, actor.afterInner, routine.IsRunning()), std::tuple(1, 0, false));
  }
}

TEST_F(Routines, TheWholeGoesOnInTheFrameItsPartEndsOrAfterThePartIsStopped) {
  actor.StartRoutine(actor.Around(actor.Around(actor.Do([] {}, true))));
  test::StepFrames();
  // The innermost part ends after one frame, and both outer ones go on within that same frame.
  EXPECT_EQ(actor.afterInner, 2);

  const Routine endless = actor.Count(NextFrame());
  actor.StartRoutine(actor.Around(endless));
  endless.Stop();
  test::StepFrames();
  EXPECT_EQ(actor.afterInner, 3);
}

TEST_F(Routines, AnExceptionIsLoggedOnceAndEndsOnlyItsOwnChain) {
  const Routine bystander = actor.StartRoutine(actor.Count(NextFrame()));
  // It waits first, so that it throws while frames are stepped and the exception is collected
  // there.
  actor.StartRoutine(actor.Around(actor.Do([] { throw std::runtime_error("oops"); }, true)));
  EXPECT_THAT(test::CollectExceptions([] { test::StepFrames(2); }), testing::ElementsAre("oops"));
  EXPECT_EQ(actor.afterInner, 0);
  EXPECT_TRUE(bystander.IsRunning());
}

}  // namespace
}  // namespace engine
