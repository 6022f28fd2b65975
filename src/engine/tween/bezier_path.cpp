/*
 * Samples the curves once into a table of running lengths, which PointAt searches to turn a share
 * of the length into a curve parameter for Evaluate.
 */
#include "engine/tween/bezier_path.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t SAMPLES_PER_CURVE = 32;

}  // namespace

BezierPath::BezierPath(std::vector<Vec3> points) : m_points(std::move(points)), m_lengths{0} {
  // Valid counts are 4, 7, 10 and so on. Dividing by 3 then gives the number of curves: 7 / 3 is
  // 2.
  if (m_points.size() < 4 || m_points.size() % 3 != 1) {
    throw std::invalid_argument("a Bezier path needs a start and three more points for each curve");
  }
  Vec3 last = m_points.front();
  for (std::size_t sample = 1; sample <= m_points.size() / 3 * SAMPLES_PER_CURVE; ++sample) {
    const Vec3 point = Evaluate(static_cast<float>(sample) / SAMPLES_PER_CURVE);
    m_lengths.push_back(m_lengths.back() + glm::distance(last, point));
    last = point;
  }
}

Vec3 BezierPath::PointAt(float share) const {
  const float length = Clamp01(share) * m_lengths.back();
  // Finds the first entry beyond the length, so the two entries around it always differ. With
  // lengths 0, 2, 5 and a length of 3, the sample is 1 + 1/3. At the full length there is none,
  // and the last point is given.
  const auto next = std::ranges::upper_bound(m_lengths, length);
  if (next == m_lengths.end()) return m_points.back();
  const float sample = static_cast<float>(next - m_lengths.begin() - 1) + InverseLerp(*(next - 1), *next, length);
  return Evaluate(sample / SAMPLES_PER_CURVE);
}

Vec3 BezierPath::Evaluate(float parameter) const {
  // The path's very end would fall in a curve past the last, so it becomes t = 1 of the last one.
  const std::size_t curve = std::min(static_cast<std::size_t>(parameter), m_points.size() / 3 - 1);
  const Vec3* p = &m_points[curve * 3];
  const float t = parameter - static_cast<float>(curve);
  const float u = 1 - t;
  return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

}  // namespace engine
