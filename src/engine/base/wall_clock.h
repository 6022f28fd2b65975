#pragma once

#include "engine/base/date_time.h"

namespace engine {

/// The device's clock, which the player can set to anything. Scripted runs replace it by one that follows the frames.
class WallClock {
 public:
  /// Local time.
  static DateTime Now();
  static DateTime UtcNow() { return Now().AddSeconds(-UtcOffsetSeconds()); }
  static int UtcOffsetSeconds();

  /// From here on the clock reads this, in the zone of UTC, and moves with Time::RealNow.
  static void Simulate(DateTime now);
};

}  // namespace engine
