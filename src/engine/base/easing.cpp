/*
 * Turns the part of time that has passed into progress along a curve. Eased answers the ends and
 * the four special shapes itself. For the rest, the value of Ease selects an ease-in curve from a
 * table, and mirroring that one curve yields its out and in-out forms.
 */
#include "engine/base/easing.h"

#include "engine/base/math.h"

namespace engine {
namespace {

float BounceOut(float t) {
  // Four arcs of one parabola, each a quarter as high as the one before.
  constexpr float SPAN = 2.75f;
  const float x = t * SPAN;
  // An arc dips to 1 - height at its middle and is back at 1 a distance of sqrt(height) away, so
  // neighbours meet: the second runs from 1 to 2 and dips to 0.75.
  const auto arc = [x](float middle, float height) { return 1 - height + (x - middle) * (x - middle); };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 1.0f / 4);
  if (x < 2.5f) return arc(2.25f, 1.0f / 16);
  return arc(2.625f, 1.0f / 64);
}

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Sine(float t) { return 1 - std::cos(t * PI / 2); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
float Bounce(float t) { return 1 - BounceOut(1 - t); }

float Back(float t) {
  // Overshoots by a tenth.
  constexpr float PULL = 1.70158f;
  return t * t * ((PULL + 1) * t - PULL);
}

float Elastic(float t) {
  constexpr float PERIOD = 0.3f;
  return Expo(t) * std::cos((t - 1) * 2 * PI / PERIOD);
}

/// In the order of Ease, which lists each as in, out and in-out.
constexpr float (*EASE_INS[])(float) = {Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Bounce, Back, Elastic};

}  // namespace

float Eased(Ease ease, float time) {
  // The curves alone would miss the ends: Expo(0) is 2^-10, not 0.
  if (time <= 0) return 0;
  if (time >= 1) return ease == Ease::Shake || ease == Ease::Punch ? 0 : 1;
  switch (ease) {
    case Ease::Linear:
      return time;
    case Ease::Spring:
      return 1 - Cubic(1 - time) * std::cos(time * PI * (1 + 4 * time));
    case Ease::Shake:
      return std::sin(time * 2 * PI);
    case Ease::Punch:
      return std::sin(time * 6 * PI) * Quad(1 - time);
    default:
      break;
  }
  // OutCubic is 4 places after InQuad: 4 / 3 gives family 1, Cubic, and remainder 1, out.
  const auto [family, direction] = std::div(static_cast<int>(ease) - static_cast<int>(Ease::InQuad), 3);
  const auto in = EASE_INS[family];
  if (direction == 0) return in(time);
  if (direction == 1) return 1 - in(1 - time);
  return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
}

}  // namespace engine
