#pragma once

#include "engine/physics/collision_shape.h"

namespace engine {

/// A walker slides along one hit's plane a frame. Where that would take it into a barrier, as in a corner of the shore
/// or between the shore and a rock, it would be thrown to and fro and in the end through. Such a hit is given the plane
/// on which sliding ends at the nearest place that is clear of both; any other is left as it is.
void SmoothCorner(Hit& hit, const Sweep& sweep, const CollisionShape& barrier);

}  // namespace engine
