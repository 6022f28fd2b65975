/*
 * Covers the engine's basic pieces: references that notice when their target is gone, events,
 * dates and rotation and damping maths. Listener is the shared helper, an entity that notes the
 * numbers it hears, so its lifetime can be ended while references or events still point to it.
 */
#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Listener : Entity {
  void Hear(int number) { heard.push_back(number); }

  std::vector<int> heard;
};

TEST(Ref, ReadsAsNoneAfterItsTargetAndIsNotRevivedByAnother) {
  auto first = std::make_unique<Listener>();
  const Ref<Listener> ref = *first;
  // The lookup must still work once the target is gone, so a key's order cannot depend on a living
  // target.
  const std::map<Ref<Listener>, int> byRef{{ref, 7}};
  first.reset();
  const Listener second;

  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_THROW(ref->Hear(1), std::logic_error);
  EXPECT_EQ(byRef.at(ref), 7);
}

TEST(Event, KeepsDuplicatesAndRemovesOneAtATime) {
  Listener listener;
  Event<int> event;
  event.Add(&listener, &Listener::Hear);
  event.Add(&listener, &Listener::Hear);
  event.Raise(1);
  event.Remove(&listener, &Listener::Hear);
  event.Raise(2);
  EXPECT_THAT(listener.heard, testing::ElementsAre(1, 1, 2));
}

TEST(Event, RaisesASnapshotButSkipsDestroyedOwners) {
  auto event = std::make_unique<Event<>>();
  auto doomed = std::make_unique<Listener>();
  std::string calls;
  // Destroys both the event and a listener's owner in the middle of raising. The handlers noted at
  // the start still run, apart from the dead owner's; "late" was added too late, and the exception
  // does not hold back "last".
  event->Add([&] {
    event->Add([&] { calls += "late "; });
    event.reset();
    doomed.reset();
  });
  event->Add(doomed.get(), [&] { calls += "dead "; });
  event->Add([] { throw std::runtime_error("oops"); });
  event->Add([&] { calls += "last"; });

  EXPECT_THAT(test::CollectExceptions([&] { event->Raise(); }), testing::ElementsAre("oops"));
  EXPECT_EQ(calls, "last");
}

TEST(DateTime, ReadsOnlyRealMomentsAndSpansTheWholeRange) {
  for (const char* text : {"01/01/0001 00:00:00", "02/29/2024 23:59:59", "12/31/9999 23:59:59"}) {
    EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
  }
  for (const char* text :
       {"", "02/29/2023 00:00:00", "13/01/2020", "01/01/2020 24:00:00", "01/01/2020 10", "1/1/2020 1:1:1x"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
  EXPECT_EQ(DateTime().SecondsSince(DateTime::FromUnixSeconds(0)), -62135596800.0);
  // A step far below the range stops at the earliest moment, 01/01/0001, and does not wrap round.
  EXPECT_EQ(DateTime().AddSeconds(-1e30), DateTime());
}

TEST(Math, EulerAnglesSurviveTheRoundTripAndTiltDown) {
  // The last case looks straight down, where turn and roll share an axis and are hard to tell
  // apart.
  for (const Vec3 angles : {Vec3(30, 0, 0), Vec3(10, 200, 350), Vec3(90, 45, 0)}) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f) << fmt::format("{}", angles);
  }
  EXPECT_LT((FromEuler({30, 0, 0}) * FORWARD).y, 0);
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
  // At this speed one frame alone would cover about 8.3 of the 10, so plain motion would overshoot
  // on the second.
  float value = 0, velocity = 500;
  for (int frame = 0; frame < 120; ++frame) {
    value = SmoothDamp(value, 10.0f, velocity, 0.3f, Time::STEP);
    ASSERT_LE(value, 10);
  }
  EXPECT_NEAR(value, 10, 1e-3);
}

}  // namespace
}  // namespace engine
