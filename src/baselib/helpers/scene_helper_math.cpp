/*
 * Holds the plane geometry, the quick approximations and the hue conversions. Most of the geometry
 * rests on one cross product, whose sign tells the side and whose size is a doubled triangle area.
 * The functions keep no state except the sine table, which is built on the first call and then
 * only read.
 */
#include <bit>

#include "baselib/helpers/scene_helper.h"

namespace baselib {
namespace {

constexpr int FULL_TURN = 360;
constexpr int HUE_SECTOR = 60;

// Positive when b lies counter-clockwise of a, zero when they are parallel.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

std::array<float, FULL_TURN> MakeSineTable() {
  constexpr double FIVE_DECIMALS = 1e5;
  std::array<float, FULL_TURN> table;
  for (int degrees = 0; degrees < FULL_TURN; ++degrees) {
    const double sine = std::sin(glm::radians(static_cast<double>(degrees)));
    // Rounding clears the noise of floating point: the sine of 180 degrees becomes exactly 0.
    table[degrees] = static_cast<float>(std::round(sine * FIVE_DECIMALS) / FIVE_DECIMALS);
  }
  return table;
}

}  // namespace

float SceneHelper::CalcIncludedAngle(Vec2 from, Vec2 to) {
  const float angle = AngleBetween(Vec3(from, 0), Vec3(to, 0));
  // From (1, 0) to (0, 1) the cross product is 1 and the angle 90; swapped, it is -90. Opposite
  // vectors have a cross product of 0 and so give -180.
  return Cross(from, to) > 0 ? angle : -angle;
}

float SceneHelper::CalcIncludedAngle(Vec3 from, Vec3 to) {
  return CalcIncludedAngle(Vec2(from.x, from.z), Vec2(to.x, to.z));
}

bool SceneHelper::ClosestPointOnLine(Vec2 linePt1, Vec2 linePt2, Vec2 point, Vec2& retPoint, float& d) {
  const Vec2 direction = Normalized(linePt2 - linePt1);
  // How far along the segment the point's foot lies. For (0, 0) to (10, 0) and the point (4, 3) it
  // is 4, so the nearest point is (4, 0) at distance 3. For (-2, 0) it is -2, and the start is
  // returned with false.
  const float along = glm::dot(point - linePt1, direction);
  const bool isBeside = along > 0 && along <= glm::distance(linePt1, linePt2);
  retPoint = isBeside ? linePt1 + direction * along : along <= 0 ? linePt1 : linePt2;
  d = glm::distance(point, retPoint);
  return isBeside;
}

bool SceneHelper::IsPointInPoly(Vec2 testPoint, std::span<const Vec2> poly) {
  bool isInside = false;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Vec2 to = poly[i];
    const Vec2 from = poly[(i + poly.size() - 1) % poly.size()];
    // Skips edges that do not cross the point's height, which also keeps the divisor below from
    // being zero. A corner exactly at that height counts as below, so two edges meeting there are
    // not both counted by mistake.
    if ((to.y > testPoint.y) == (from.y > testPoint.y)) continue;
    // Flips for each edge crossed to the left of the point; an odd number means inside. In a
    // square from (0, 0) to (4, 4), the point (1, 2) passes the edge at x = 0 but not the one at x
    // = 4.
    if (testPoint.x > to.x + (to.y - testPoint.y) * (from.x - to.x) / (to.y - from.y)) isInside = !isInside;
  }
  return isInside;
}

float SceneHelper::IsPointOnLine(Vec2 p, Vec2 start, Vec2 end) { return Cross(start - p, end - p); }

Vec2 SceneHelper::CalcLineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  const Vec2 first = p2 - p1;
  const Vec2 second = p4 - p3;
  // For (0, 0)-(2, 2) and (0, 2)-(2, 0) the factor is -4 / -8 = 0.5, giving (1, 1). The crossing
  // may lie beyond the ends of either pair.
  return p1 + first * (Cross(p3 - p1, second) / Cross(first, second));
}

std::vector<Vec2> SceneHelper::OptimizePolygon(std::span<const Vec2> inpoints, float optimization) {
  std::vector<Vec2> ring(inpoints.begin(), inpoints.end());
  for (std::size_t current = 0; current < ring.size() && ring.size() > 1;) {
    const std::size_t corner = (current + 1) % ring.size();
    const Vec2 next = ring[(current + 2) % ring.size()];
    if (std::abs(IsPointOnLine(ring[corner], ring[current], next)) >= optimization) {
      ++current;
      continue;
    }
    // `current` stays put, so the same point is judged against its new neighbour. With a limit of
    // 0.5, (0, 0), (1, 0), (2, 0), (2, 2), (0, 2) loses (1, 0), whose area is 0; (0, 0) is then
    // tested with (2, 0), whose doubled area of 4 keeps it.
    ring.erase(ring.begin() + corner);
    if (corner != 0) continue;
    // With the first point gone, the ring starts where the walk stands.
    std::rotate(ring.begin(), ring.end() - 1, ring.end());
    break;
  }
  return ring;
}

float SceneHelper::Clamp(float value, float min, float max, float bufferFactor, float damping) {
  constexpr float SLACK = 0.001f;
  const float clamped = value < min ? min : std::min(value, max);
  const float over = std::abs(value - clamped);
  if (over <= SLACK) return clamped;
  const float range = std::abs(max - min);
  // With bounds 0 and 100, bufferFactor 0.1 and damping 1, the value 150 is over by half the
  // range: 0.1 * 100 * sin(45°) gives about 7.07, so 107.07 is returned. From 200 on it stays at
  // 110.
  const float give = std::abs(bufferFactor) * range * std::sin(std::min(1.0f, over / range / damping) * PI / 2);
  return value > clamped ? clamped + give : clamped - give;
}

float SceneHelper::HighPerformanceSin(float angle) {
  static const std::array<float, FULL_TURN> s_sin_values = MakeSineTable();
  // The remainder of an infinity is NaN, and converting that to int is undefined.
  if (!std::isfinite(angle)) return 0;
  const int degrees = static_cast<int>(std::fmod(angle, FULL_TURN));
  // Fractions are cut towards zero and sine is odd, so -30.5 reads entry 30 and returns -0.5.
  return degrees >= 0 ? s_sin_values[degrees] : -s_sin_values[-degrees];
}

float SceneHelper::Sqrt(float number) {
  if (number == 0) return 0;
  // Halving the bits halves the exponent, which guesses the inverse root; one Newton step refines it.
  constexpr std::uint32_t GUESS_BIAS = 0x5F375A86;
  const float guess = std::bit_cast<float>(GUESS_BIAS - (std::bit_cast<std::int32_t>(number) >> 1));
  // The refined guess is 1 / √number; multiplying by number turns it into √number.
  return (-0.5f * number * guess * guess + 1.5f) * guess * number;
}

Color SceneHelper::Hue2RGB(int hue, float alpha) {
  const int degrees = std::abs(hue % FULL_TURN);
  // Hue 90 falls in sector 1 with rise and fall both 0.5, giving (0.5, 1, 0); RGB2Hue turns that
  // back into 90.
  const float rise = static_cast<float>(degrees % HUE_SECTOR) / HUE_SECTOR;
  const float fall = 1 - rise;
  const std::array<Color, FULL_TURN / HUE_SECTOR> sectors = {
      {{1, rise, 0}, {fall, 1, 0}, {0, 1, rise}, {0, fall, 1}, {rise, 0, 1}, {1, 0, fall}}};
  return sectors[degrees / HUE_SECTOR].WithAlpha(alpha);
}

float SceneHelper::RGB2Hue(Color color) {
  const auto [r, g, b, alpha] = color;
  const float max = std::max({r, g, b});
  const float spread = max - std::min({r, g, b});
  // Greys have no hue, and the divisions below would be by zero.
  if (spread == 0) return 0;
  // The full turn keeps the result from going negative: (1, 0, 0.5) gives -30 + 360 = 330.
  if (r == max) return (g - b) * HUE_SECTOR / spread + (g < b ? FULL_TURN : 0);
  if (g == max) return (b - r) * HUE_SECTOR / spread + 2 * HUE_SECTOR;
  return (r - g) * HUE_SECTOR / spread + 4 * HUE_SECTOR;
}

}  // namespace baselib
