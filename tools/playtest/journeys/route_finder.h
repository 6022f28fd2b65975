#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace playtest {

using namespace engine;

/// Finds a way for the creature over a grid that it probes as it goes. Solid things and exits bar the way; other
/// triggers are gone round where that is not far, unless the goal lies in them.
class RouteFinder {
 public:
  RouteFinder(const Object& walker, Vec3 goal) : m_walker(walker), m_goal(goal) {}

  /// Points about a unit apart, to the goal or else as near to it as one can get.
  std::vector<Vec3> Find();
  /// How many of the route's first points the walker can head straight for.
  std::size_t CountInSight(const std::vector<Vec3>& route);

 private:
  using Cell = std::pair<int, int>;

  static Cell CellAt(Vec3 point);
  static Vec3 CenterOf(Cell cell);

  /// Of crossing it; ENDLESS where one cannot.
  float CostOf(Cell cell);
  float Probe(Vec3 point) const;
  std::vector<Cell> FirstCells();
  bool IsBlocked(Vec3 from, Vec3 to, float radius) const;

  const Object& m_walker;
  Vec3 m_goal;
  std::map<Cell, float> m_costs;
};

}  // namespace playtest
