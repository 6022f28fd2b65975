#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// The world has x to the right, y up and z away from the viewer. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float ENDLESS = std::numeric_limits<float>::infinity();
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};

/// A colour with straight alpha, each channel from 0 to 1. Scenes write it as "#rrggbb", "#rrggbbaa" or a list.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color FromHex(unsigned rgb, float alpha = 1) {
    return {float(rgb >> 16 & 0xff) / 255, float(rgb >> 8 & 0xff) / 255, float(rgb & 0xff) / 255, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

/// An upright rectangle, given by its lower left and upper right corners.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool Overlaps(const Rect& r) const {
    return r.max.x > min.x && r.min.x < max.x && r.max.y > min.y && r.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
  void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
  void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
  /// The smallest box that holds this one after the transformation.
  Bounds Transformed(const Mat4& matrix) const;
};

/// A half line; its direction has length 1.
struct Ray {
  Vec3 origin{0};
  Vec3 direction = FORWARD;

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
  return from + (to - from) * t;
}
constexpr Color LerpUnclamped(Color from, Color to, float t) {
  return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
          LerpUnclamped(from.a, to.a, t)};
}
template <class T>
constexpr T Lerp(T from, T to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
/// Where the value lies between the two ends, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// The value wrapped into [0, length).
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }
inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }
/// The shortest turn from one angle to the other.
inline float DeltaAngle(float from, float to) { return 180 - Repeat(180 - (to - from), 360); }

template <int N>
float SquaredLength(glm::vec<N, float> vector) {
  return glm::dot(vector, vector);
}
/// The vector at length 1, or zero when it is too short to have a direction.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}
/// Whether two vectors differ by no more than rounding does.
template <int N>
bool NearlyEqual(glm::vec<N, float> a, glm::vec<N, float> b) {
  return SquaredLength(a - b) < 1e-10f;
}
inline bool NearlyEqual(float a, float b) {
  return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-6f});
}

/// A step of at most maxStep towards the target, which it never passes. For floats and vectors.
template <class T>
T MoveTowards(T current, T target, float maxStep) {
  const float distance = glm::length(target - current);
  return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

/// One step of a critically damped approach that takes about smoothTime and never overshoots. The caller keeps
/// velocity between steps. For floats and vectors.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
  if (smoothTime > 0) {
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * stiffness) * deltaTime;
    const T nextOffset = (offset + drift) * decay;
    velocity = (velocity - drift * stiffness) * decay;
    if (glm::dot(offset, nextOffset) >= 0) return target + nextOffset;
  }
  velocity = T(0);
  return target;
}

/// The part of the vector that lies along the other; zero when that one is zero.
Vec3 Project(Vec3 vector, Vec3 onto);
/// The unsigned angle between two directions; 0 when either is zero.
float AngleBetween(Vec3 a, Vec3 b);

/// Rolls about z, then tilts about x (positive looks down), then turns about y.
Quat FromEuler(Vec3 degrees);
/// The angles of FromEuler, each in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation that points +z along forward.
Quat LookRotation(Vec3 forward, Vec3 up = UP);

}  // namespace engine
