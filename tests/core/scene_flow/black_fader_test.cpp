/*
 * Steps a fader through timed fades and reads the alpha of its canvas group. A spawned fader
 * starts out black and clears by itself, so the tests either wait for that first fade or
 * deliberately start another one on top of it.
 */
#include "core/scene_flow/black_fader.h"

#include "app/game.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

namespace core {
namespace {

class Fader : public testing::Test {
 protected:
  void SetUp() override {
    app::InstallGame();
    test::StepFrames();
    fader = test::Spawn("{name: Fader, CanvasGroup: {}, BlackFader: {}}").GetComponent<BlackFader>();
  }

  float Alpha() const { return fader->GetComponent<CanvasGroup>()->alpha; }

  Ref<BlackFader> fader;
};

TEST_F(Fader, CallsAListenerOnceWhenBlackAndThenClears) {
  EXPECT_GT(Alpha(), 0.9f);
  test::StepSeconds(0.6f);
  EXPECT_EQ(Alpha(), 0);

  std::vector<float> heardAt;
  fader->FadeToBlack(true, 1);
  fader->OnFadeFinished.Add([&] { heardAt.push_back(Alpha()); });
  // After 0.9 seconds the fade is still under way; by 1.6 it has turned black, told the listener
  // and cleared again.
  test::StepSeconds(0.9f);
  EXPECT_TRUE(heardAt.empty());
  test::StepSeconds(0.7f);
  EXPECT_THAT(heardAt, testing::ElementsAre(testing::Gt(0.9f)));
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(Fader, OppositeFadesThatOverlapBothEnd) {
  // The opening fade is still clearing at this point, so the fade to black overlaps it and must
  // win.
  test::StepSeconds(0.2f);
  int calls = 0;
  fader->FadeToBlack();
  fader->OnFadeFinished.Add([&] { ++calls; });
  test::StepSeconds(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Alpha(), 1);
}

}  // namespace
}  // namespace core
