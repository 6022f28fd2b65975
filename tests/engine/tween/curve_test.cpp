/*
 * Checks the easing functions, and the curves and gradients read from YAML. Values are compared at
 * chosen times, between keys as well as beyond the ends, and malformed curves must fail with
 * LoadError while they are read.
 */
#include "engine/tween/curve.h"

#include "engine/tween/gradient.h"
#include "support/engine_test.h"

namespace engine {
namespace {

template <class T>
T Read(std::string_view yaml) {
  return LoadValue<T>(Node::Parse(yaml, "test"));
}

TEST(Easing, EveryKindIsContinuousFromEndToEnd) {
  for (const Ease ease : EnumValues<Ease>()) {
    for (int step = 0; step < 10000; ++step) {
      const float time = static_cast<float>(step) / 10000;
      // A ten-thousandth of the time may change the value by 0.02 at most, so a jump shows up
      // while steep easings still pass.
      ASSERT_NEAR(Eased(ease, time), Eased(ease, time + 1e-4f), 0.02f) << EnumName(ease) << " at " << time;
    }
  }
}

TEST(Curve, ReadsEveryForm) {
  // OutQuart at 0.5 is 1 - 0.5^4 = 0.9375. Two values are joined by a straight line, but three are
  // smoothed: [0, 1, 0] gives 0.75 at a quarter, not 0.5. In the last case InQuad is halfway from
  // 1 to 3, so 1 + 2 * 0.25 = 1.5.
  const std::tuple<const char*, float, float> cases[] = {
      {"0.5", 7, 0.5f},          {"OutQuart", 0.5f, 0.9375f},
      {"[2, 4]", 0.25f, 2.5f},   {"[2, 4]", -1, 2},
      {"[2, 4]", 3, 4},          {"[0, 1, 0]", 0.25f, 0.75f},
      {"[0, 1, 1, 0]", 0.5f, 1}, {"{0: 0, 2: 1, 4: [3, InQuad]}", 3, 1.5f},
  };
  for (const auto& [yaml, time, value] : cases) EXPECT_FLOAT_EQ(Read<Curve>(yaml).Evaluate(time), value) << yaml;
  for (const char* yaml : {"Wobbly", "{1: 0, 0: 1}", "{soon: 1}", "[[1, 2, 3]]"}) {
    EXPECT_THROW(Read<Curve>(yaml), LoadError) << yaml;
  }
}

TEST(Curve, NeverOvershootsItsKeys) {
  const Curve curve = Read<Curve>("{0: 0, 0.05: 0.9, 0.9: 1, 1: 0}");
  // Clamping changes nothing only if the value already lies between 0 and 1.
  for (float time = 0; time < 1; time += 0.001f) ASSERT_EQ(Clamp01(curve.Evaluate(time)), curve.Evaluate(time));
}

TEST(Gradient, BlendsBetweenKeysAndHoldsBeyondThem) {
  const Gradient gradient = Read<Gradient>(R"({0.5: "#ff0000", 1: "#0000ff00"})");
  EXPECT_EQ(gradient.Evaluate(0), (Color{1, 0, 0, 1}));
  // Alpha is blended too; a colour without one counts as opaque, so halfway to 00 is 0.5.
  EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.5f, 0, 0.5f, 0.5f}));
  EXPECT_EQ(gradient.Evaluate(2), (Color{0, 0, 1, 0}));
}

}  // namespace
}  // namespace engine
