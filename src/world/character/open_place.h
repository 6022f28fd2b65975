#pragma once

#include "world/common.h"

namespace world {

class Character;

/// A place where the creature stands in sight: on the ground, clear of anything solid, and with no picture drawn over
/// its middle or either side of it, as the camera that follows it would see it there.
class OpenPlace {
 public:
  /// Where it stands now, or the nearest such place that it could walk to in a straight line; where it stands when
  /// there is none near.
  static Vec3 Nearest(Character& creature);

  /// Whether a picture of the scenery is drawn over its middle, or either side of that, where it stands now.
  static bool IsHidden(const Character& creature);

  /// Whether the ground, an island's or a jetty's, lies under the place, within a few units of its height.
  static bool IsOnGround(Vec3 place);

 private:
  static bool IsOpen(Character& creature, Vec3 from, Vec3 place);
};

}  // namespace world
