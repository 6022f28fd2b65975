#pragma once

namespace engine {

/// How a change speeds up and slows down on its way.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBounce,
  OutBounce,
  InOutBounce,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  /// Arrives early and settles with a small, quickening wobble.
  Spring,
  /// Swings to the target, as far the other way, and back to the start.
  Shake,
  /// Strikes out towards the target and rings down to the start.
  Punch,
};

/// How far along the change is when this part of its time has passed: exactly 0 at 0 and 1 at 1, except that Shake and
/// Punch end at 0. The time is clamped; the result may overshoot.
float Eased(Ease ease, float time);

}  // namespace engine
