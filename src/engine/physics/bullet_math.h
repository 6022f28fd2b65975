/*
 * Converts vectors between the engine's type and Bullet's, component by component, leaving out
 * Bullet's fourth.
 */
#pragma once

#include <LinearMath/btVector3.h>

#include "engine/base/math.h"

namespace engine {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return Vec3(vector.x(), vector.y(), vector.z()); }

}  // namespace engine
