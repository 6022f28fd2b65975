/*
 * Keeps a few ground points and builds the closed curve through them when it is first asked for.
 */
#include "engine/render/outline.h"

#include <stdexcept>

namespace engine {

void Outline::Describe(Fields<Outline>& fields) {
  fields.Required("points", &Outline::m_points);
  fields.Optional("smooth", &Outline::m_smooth);
}

void Outline::Loaded() {
  // No points at all is accepted; one or two are not.
  if (!m_points.empty() && m_points.size() < 3) throw std::invalid_argument("an outline needs at least three points");
}

void Outline::SetPoints(std::vector<Vec2> points, bool isSmooth) {
  m_points = std::move(points);
  m_smooth = isSmooth;
  // An empty curve is the sign that LocalPoints must build it anew.
  m_curve.clear();
}

const Polygon& Outline::LocalPoints() const {
  if (m_curve.empty()) {
    m_curve = m_smooth ? SmoothCurve(m_points, true) : m_points;
    if (SignedArea(m_curve) < 0) std::reverse(m_curve.begin(), m_curve.end());
  }
  return m_curve;
}

Polygon Outline::WorldPoints() const {
  Polygon world = LocalPoints();
  for (Vec2& point : world) point = GroundPoint(Owner().ToWorld(OnGround(point)));
  // A mirroring transform turns the order round, so the winding is checked again in world
  // coordinates.
  if (SignedArea(world) < 0) std::reverse(world.begin(), world.end());
  return world;
}

bool Outline::Contains(Vec3 worldPoint) const {
  // Moving the one point into local coordinates lets the kept curve serve as it is.
  return IsInside(GroundPoint(Owner().ToLocal(worldPoint)), LocalPoints());
}

}  // namespace engine
