/*
 * Turns a share of elapsed time into a share of progress. Eased settles both ends itself, draws a
 * few special shapes directly and sends the rest to OfFamily, which derives three forms from one
 * accelerating formula. The formulas thus need not be exact at the ends.
 */
#include "engine/tween/easing.h"

#include <array>

#include "engine/base/math.h"

namespace engine {
namespace {

using Formula = float (*)(float time);

template <int POWER>
float InPower(float t) {
  if constexpr (POWER == 0) {
    return 1;
  } else {
    return t * InPower<POWER - 1>(t);
  }
}

float InSine(float t) { return 1 - std::cos(t * PI / 2); }

// Shifted and scaled to run from 0 to 1, as the bare power of two would start at 1.
float InExpo(float t) { return (std::exp2(10 * t) - 1) / (std::exp2(10.0f) - 1); }

float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }

/// A ball's bounces in reverse: arcs that each last twice as long as the one before, the last cut at its top.
float InBounce(float t) {
  // The arcs are 0.25, 0.5 and 1 wide, and half of the last adds 1.
  constexpr float LENGTH = 2.75f;
  float along = t * LENGTH;
  float halfArc = 0.125f;
  while (halfArc < 1 && along > 2 * halfArc) {
    along -= 2 * halfArc;
    halfArc *= 2;
  }
  return along * (2 * halfArc - along);
}

float InBack(float t) {
  // Makes the curve dip to about -0.1, near t = 0.42.
  constexpr float TENTH_OVERSHOOT = 1.70158f;
  return t * t * ((TENTH_OVERSHOOT + 1) * t - TENTH_OVERSHOOT);
}

float InElastic(float t) {
  constexpr float PERIOD = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / PERIOD);
}

/// In the order of Ease, where each has an In, an Out and an InOut.
constexpr std::array<Formula, 10> FAMILIES{InPower<2>, InPower<3>, InPower<4>, InPower<5>, InSine,
                                           InExpo,     InCirc,     InBounce,   InBack,     InElastic};
constexpr int FORMS = 3;

float OfFamily(Ease ease, float t) {
  // Relies on the order of Ease: an offset of 4 gives family 1 and remainder 1, the Out form of
  // InPower<3>.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
  const Formula in = FAMILIES[index / FORMS];
  switch (index % FORMS) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

float Spring(float t) {
  constexpr float HALF_WOBBLES = 3.5f;
  return 1 - InPower<2>(1 - t) * std::cos(HALF_WOBBLES * PI * t * t);
}

float Punch(float t) {
  constexpr float SWINGS = 3;
  return InPower<2>(1 - t) * std::sin(SWINGS * 2 * PI * t);
}

}  // namespace

float Eased(Ease ease, float time) {
  if (time <= 0) return 0;
  // Shake and Punch swing about the start, so they end on it.
  if (time >= 1) return ease == Ease::Shake || ease == Ease::Punch ? 0 : 1;
  switch (ease) {
    case Ease::Linear:
      return time;
    case Ease::Spring:
      return Spring(time);
    case Ease::Shake:
      return std::sin(2 * PI * time);
    case Ease::Punch:
      return Punch(time);
    default:
      return OfFamily(ease, time);
  }
}

}  // namespace engine
