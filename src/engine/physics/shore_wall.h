#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class Outline;

/// The unseen wall that keeps walkers on land: `ShoreWall: {outlines: [../Island, ../Jetty]}`. It runs round the rim of
/// its outlines taken together, so a jetty or bridge that overlaps an island opens its shore; it stops from both sides,
/// so a second wall can ring a pond. It needs an object of its own, as walkers pass through whatever belongs to the
/// ground. Rays do not hit it, and it takes the outlines as they lie when it or its object last changed.
class ShoreWall final : public Collider {
 public:
  static void Describe(Fields<ShoreWall>& fields);

 private:
  Geometry WorldGeometry() const override;

  std::vector<Ref<Outline>> m_outlines;
  /// How far it reaches above and below its object.
  float m_height = 4;
};

}  // namespace engine
