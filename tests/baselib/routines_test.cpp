/*
 * Checks the timing of queued actions, routines and a small state machine by having callbacks
 * append to one shared text. Reading the trace also empties it, so each expectation covers just
 * the steps since the last one. Bars mark the frame boundaries, which makes both the order and the
 * frame of every action visible.
 */
#include "baselib/routines/coroutine_executor.h"
#include "baselib/routines/coroutine_manager.h"
#include "baselib/routines/lite_sm.h"
#include "support/engine_test.h"

namespace baselib {
namespace {

std::string trace;

Callback Note(std::string word) {
  return [word] { trace += word; };
}

/// What was noted before these frames and in each of them, with "|" between.
std::string Frames(int count) {
  for (int i = 0; i < count; ++i) {
    trace += '|';
    test::StepFrames();
  }
  return std::exchange(trace, "");
}

TEST(CoroutineManager, ServesEachQueueOnceAFrameAndTheImmediateOneWhole) {
  CoroutineManager& manager = CoroutineManager::Instance();
  test::LoadSceneText("- name: Other");
  manager.QueueAction("z", [&] { manager.QueueAction("new", Note("n")); });
  manager.QueueAction("z", Note("z"));
  for (const char* word : {"1", "2", "3"}) manager.QueueAction("a", Note(word));
  manager.QueueAction("cleared", Note("!"));
  manager.ClearQueue("cleared");
  manager.ImmediateAction([&] { manager.ImmediateAction(Note("i")); });
  // The nested immediate action runs in the same frame. Each named queue gives one action a frame,
  // in order of creation rather than by name: z, then a, then new. A queue created during a frame
  // is first served in the next.
  EXPECT_EQ(Frames(4), "|i1|z2n|3|");

  manager.QueueAction("z", [] { throw std::runtime_error("alone"); });
  manager.QueueAction("a", Note("4"));
  // An action that throws must not keep the other queues from being served in that frame.
  EXPECT_THAT(test::CollectExceptions([] { EXPECT_EQ(Frames(1), "|4"); }), testing::ElementsAre("alone"));
}

TEST(CoroutineManager, RunsTheCommonRoutinesOnTime) {
  CoroutineManager& manager = CoroutineManager::Instance();
  constexpr float TWO_FRAMES = 2 * Time::STEP;
  manager.DoAction({Note("a"), Note("b"), Note("c")});
  EXPECT_EQ(Frames(3), "a|b|c|");
  manager.DoActionWithDelay({Note("a"), Note("b")}, TWO_FRAMES);
  EXPECT_EQ(Frames(4), "a||b||");
  manager.DoAction(CoroutineRunner::DelayBetweenActions(Note("a"), TWO_FRAMES, Note("b")));
  manager.DoAction(CoroutineRunner::ActionAfterDelay([](char c) { trace += c; }, Time::STEP, 'p'));
  EXPECT_EQ(Frames(3), "a|p|b|");

  // Stops its routine by returning false at the second call. Each routine gets its own copy, so
  // the count starts from 0 again in the second use.
  const auto twice = [count = 0]() mutable { return trace += 't', ++count < 2; };
  manager.DoAction(CoroutineRunner::InfiniteDoOneAction(twice, TWO_FRAMES));
  EXPECT_EQ(Frames(6), "||t||t||");
  manager.DoAction(CoroutineRunner::EveryFrameDoOneAction(twice));
  EXPECT_EQ(Frames(3), "|t|t|");
  manager.DoAction(
      CoroutineRunner::WebLoader("file:///none", [](const WebRequest& r) { trace += r.Failed() ? "f" : ""; }));
  // No frame is stepped: the failure of a missing file is reported while the routine is being
  // started.
  EXPECT_EQ(Frames(0), "f");
}

TEST(CoroutineExecutor, OutlivesASceneLoadCallsBackAndLeaves) {
  test::AddAsset("scenes/Next.yaml", "[]");
  const auto load = Scenes::LoadAsync("Next");
  CoroutineExecutor::Create(load, Note("loaded"));
  CoroutineExecutor::Create(CoroutineRunner::ActionAfterDelay(Note(" ran"), 0.5f), Note(" done"));
  test::StepSeconds(1);
  // The load has already finished, so this callback runs without waiting for a frame.
  CoroutineExecutor::Create(load, Note(" at once"));
  EXPECT_EQ(Frames(1), "loaded ran done at once|");
  EXPECT_TRUE(Scenes::AllRoots().empty());
}

TEST(LiteSM, ChangesStateInTheUpdateAfterTheRequest) {
  LiteSM machine;
  const auto note = [](char what) { return [what](LiteState& state) { trace += what + state.Name; }; };
  for (const char* name : {"A", "B"}) machine.Add(name, note('+'), note('.'), note('-'));
  EXPECT_THROW(machine.Add("A", {}, {}, {}), std::invalid_argument);
  const auto after = [&](std::initializer_list<const char*> requests) {
    for (const char* name : requests) machine.SetNextState(name);
    machine.Update(0.25f);
    return std::exchange(trace, "");
  };

  EXPECT_EQ(after({"A"}), "+A");
  // The later request wins. As A is already current, it is simply updated, neither left nor
  // entered again.
  EXPECT_EQ(after({"B", "A"}), ".A");
  EXPECT_EQ(after({"B"}), "-A+B");
  machine.StateLocked = true;
  EXPECT_EQ(after({"A"}), ".B");
  machine.StateLocked = false;
  const LiteState& b = *machine.CurState();
  // The update that entered B did not count; the one while locked did, hence one loop of 0.25 s.
  // Entering B again below resets both.
  EXPECT_EQ(std::tuple(b.LastState, b.TickTime, b.LoopTimes), std::tuple("A", 0.25f, 1));
  EXPECT_EQ(after({"None"}), "-B");
  EXPECT_EQ(after({"B"}), "+B");
  EXPECT_EQ(std::tuple(b.LastState, b.TickTime, b.LoopTimes), std::tuple("None", 0, 0));
  EXPECT_THROW(after({"C"}), std::out_of_range);

  machine.SetIntParam("n", 3);
  EXPECT_EQ(machine.GetIntParam("n", 7), 3);
  // Integer and long parameters are stored apart, so the same name yields the default here.
  EXPECT_EQ(machine.GetLongParam("n", 7), 7);
}

}  // namespace
}  // namespace baselib
