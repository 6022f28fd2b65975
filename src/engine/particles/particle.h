#pragma once

#include "engine/base/math.h"

namespace engine {

/// One live particle, in its emitter's space.
struct Particle {
  Vec3 position{0};
  Vec3 velocity{0};
  /// Its width, before the emitter's curve.
  float size = 1;
  /// Degrees counter-clockwise, and degrees a second.
  float angle = 0;
  float spin = 0;
  Color color;
  float age = 0;
  float life = 1;
  /// Which of the emitter's pictures it shows.
  int picture = 0;
};

}  // namespace engine
