/*
 * Checks when a tween animator's preset handlers and custom events are heard, which requests it
 * drops and what copies take over. The handlers append words to one string, which HeardIn empties
 * after stepping, so each expectation covers its own span of time only.
 */
#include "presentation/tweens/tween_animator.h"

#include "app/game.h"
#include "support/engine_test.h"

namespace presentation {
namespace {

class Presets : public testing::Test {
 protected:
  // Indexes into the template's data list, so both must keep the same order.
  enum { GROW, MOVE, INTERRUPT, STAY };

  void SetUp() override {
    app::InstallGame();
    test::AddAsset("templates/Thing.yaml", R"(
name: Thing
TweenAnimator:
  customBeginEvents: []
  data:
    - {changeScale: true, scale: 2, delay: 0.5, performBeginEvent: true, performCompleteEvent: true}
    - {move: true, position: [4, 0, 0]}
    - {changeScale: true, scale: 0, duration: 0.2, doNotWaitForComplete: true}
    - {changeScale: true, scale: 1, duration: 0.2})");
    animator = Template<TweenAnimator>::Find("Thing").Instantiate();
    animator->AddCustomBeginEvent(GROW, [this] { heard += "begun "; });
    animator->AddCustomCompleteEvent(GROW, [this] { heard += "ended "; });
    for (const int index : {GROW, MOVE, INTERRUPT, STAY}) {
      animator->Preset(index).OnComplete.Add([this, index] { heard += fmt::format("complete{} ", index); });
    }
    test::StepFrames();
  }

  std::string HeardIn(float seconds) {
    test::StepSeconds(seconds);
    return std::exchange(heard, {});
  }

  Ref<TweenAnimator> animator;
  std::string heard;
};

TEST_F(Presets, OnCompleteIgnoresTheDelayAndPausesButCustomEventsDoNot) {
  // Counted from here, the tween begins at 0.5 s and is paused from 0.6 to 1.1 s. OnComplete still
  // comes at about 1 s, while the pause moves the custom end from 1.5 to 2 s.
  animator->PerformTween(GROW);
  EXPECT_EQ(HeardIn(0.4f), "");
  EXPECT_EQ(HeardIn(0.2f), "begun ");
  animator->PauseAnimations();
  EXPECT_EQ(HeardIn(0.3f), "");
  EXPECT_EQ(HeardIn(0.2f), "complete0 ");
  animator->UnpauseAnimations();
  EXPECT_EQ(HeardIn(0.8f), "");
  EXPECT_EQ(HeardIn(0.2f), "ended ");
  EXPECT_EQ(animator->Owner().LocalScale(), Vec3(2));
}

TEST_F(Presets, ARequestDuringATweenIsDroppedUnlessItMayInterrupt) {
  animator->PerformTween(GROW);
  animator->PerformTween(MOVE);
  EXPECT_EQ(animator->GetCurrentTweenState(), GROW);
  animator->PerformTween(INTERRUPT);
  // GROW reports completion although it was interrupted, and later than the 0.2 s INTERRUPT. The
  // dropped MOVE reports nothing.
  EXPECT_EQ(HeardIn(2), "complete2 complete0 ");
  EXPECT_EQ(animator->Owner().LocalScale(), Vec3(0));
  EXPECT_EQ(animator->Owner().LocalPosition(), Vec3(0));
}

TEST_F(Presets, OnCompleteComesWithoutATweenAndAfterTheObjectIsGone) {
  animator->PerformTween(STAY);
  // STAY asks for the scale that the object already has, so no tween is running that could block
  // GROW.
  animator->PerformTween(GROW);
  animator->Owner().Destroy();
  EXPECT_EQ(HeardIn(2), "complete3 complete0 ");
}

TEST_F(Presets, CopiesShareNoHandlers) {
  Template<TweenAnimator>::Find("Thing").Instantiate()->PerformTween(GROW);
  animator->Owner().Clone().GetComponent<TweenAnimator>()->PerformTween(GROW);
  EXPECT_EQ(HeardIn(2), "");
}

}  // namespace
}  // namespace presentation
