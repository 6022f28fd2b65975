/*
 * Holds the longer geometry helpers: boxes, projections, and rotations converted to and from
 * angles.
 */
#include "engine/base/math.h"

namespace engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 size = Size();
  Vec3 reach{0};
  // Absolute columns add up the extent along each world axis: a 2 by 4 by 6 box turned 90 degrees
  // about z becomes 4 by 2 by 6.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * size[axis];
  return Around(matrix * Vec4(Center(), 1), reach);
}

Vec3 Project(Vec3 vector, Vec3 onto) {
  const Vec3 direction = Normalized(onto);
  return direction * glm::dot(vector, direction);
}

// Needs no unit vectors and stays precise near 0 and 180 degrees, where an arccosine would not.
float AngleBetween(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) * glm::angleAxis(radians.z, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
  constexpr float LOOKING_STRAIGHT_UP_OR_DOWN = 0.99999f;
  constexpr float ROUNDING = 1e-4f;

  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float sinTilt = std::clamp(-axes[2].y, -1.0f, 1.0f);
  Vec3 radians{std::asin(sinTilt), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)};
  // Here roll and turn share one axis and cannot be told apart, so roll becomes 0 and the turn
  // takes it all.
  if (std::abs(sinTilt) > LOOKING_STRAIGHT_UP_OR_DOWN) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};

  Vec3 degrees = glm::degrees(radians);
  // Without the rounding, -0.00001 would wrap to almost 360.
  for (int axis = 0; axis < 3; ++axis)
    degrees[axis] = std::abs(degrees[axis]) < ROUNDING ? 0 : Repeat(degrees[axis], 360);
  return degrees;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  // When up is zero or parallel to forward, another axis that cannot be parallel to it stands in.
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? FORWARD : UP, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace engine
