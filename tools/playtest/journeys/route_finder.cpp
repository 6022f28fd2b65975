/*
 * Searches a grid of one-unit cells for the cheapest way to the goal, always extending the cell
 * whose cost so far plus straight distance left is lowest. Find starts from the cells that
 * FirstCells can reach and prices each step with CostOf, which probes the physics world once per
 * cell. CountInSight then tells how much of the route can be cut short. The prices are kept as
 * long as the finder, so things that move after a probe go unnoticed; use a new finder for a
 * changed scene.
 */
#include "playtest/journeys/route_finder.h"

#include <queue>

#include "engine/physics/physics.h"
#include "world/character/obstacle_slider.h"
#include "world/flattened.h"
#include "world/travel/trigger_area_scene_loader.h"

namespace playtest {
namespace {

using world::Flattened;
using world::ObstacleSlider;

/// More than half a cell's diagonal, so that no wall can slip between two free cells.
constexpr float CLEARANCE = 0.9f;
constexpr float TRIGGER_CLEARANCE = 1.6f;
// Per unit walked, against 1 on free ground: three units through a trigger cost 18, so a free
// detour shorter than that wins.
constexpr float TRIGGER_COST = 6;
/// Ends the search on ground without a shore.
constexpr std::size_t MAX_CELLS = 80'000;

QueryFilter AboveTheSea() { return {.layers = ~LayerMask::Of({"Sea"})}; }

}  // namespace

RouteFinder::Cell RouteFinder::CellAt(Vec3 point) {
  // Rounds to the nearest whole unit, halves away from zero: x = 2.5 falls in cell 3. Height is
  // dropped, and CenterOf gives it back as 0.
  return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.z))};
}

Vec3 RouteFinder::CenterOf(Cell cell) { return {static_cast<float>(cell.first), 0, static_cast<float>(cell.second)}; }

float RouteFinder::CostOf(Cell cell) {
  const auto [entry, isNew] = m_costs.try_emplace(cell);
  if (isNew) entry->second = Probe(CenterOf(cell));
  return entry->second;
}

float RouteFinder::Probe(Vec3 point) const {
  float cost = 1;
  for (const Ref<Collider>& collider : Physics::OverlapSphere(point, TRIGGER_CLEARANCE, AboveTheSea())) {
    if (ObstacleSlider::IsObstacle(*collider, m_walker)) {
      if (glm::distance(collider->ClosestPoint(point), point) < CLEARANCE) return ENDLESS;
    } else if (collider->IsTrigger() && !collider->Owner().IsWithin(m_walker)) {
      // A trigger around the goal must stay open, even an exit, or the goal could not be reached.
      if (glm::distance(collider->ClosestPoint(m_goal), m_goal) < TRIGGER_CLEARANCE) continue;
      if (collider->GetComponent<world::TriggerAreaSceneLoader>()) return ENDLESS;
      // Set, not added, so overlapping triggers still cost 6. The loop goes on, as a later
      // collider may bar the cell altogether.
      cost = TRIGGER_COST;
    }
  }
  return cost;
}

bool RouteFinder::IsBlocked(Vec3 from, Vec3 to, float radius) const {
  std::array<Hit, 16> hits;
  const Ray path{from, Normalized(to - from)};
  // Hits at distance 0 are things touched from the outset; counting them would pin a walker that
  // leans on a wall.
  return std::ranges::any_of(
      Physics::SweepSphere(path, radius, glm::distance(from, to), hits, AboveTheSea()),
      [this](const Hit& hit) { return hit.distance > 0 && ObstacleSlider::IsObstacle(*hit.collider, m_walker); });
}

// The walker may stand closer to a wall than a free cell does, or in the exit that it has just come back from.
std::vector<RouteFinder::Cell> RouteFinder::FirstCells() {
  constexpr int FARTHEST = 12;
  constexpr float THIN = 0.1f;
  const Vec3 start = Flattened(m_walker.Position());
  const auto [x, z] = CellAt(start);
  std::vector<Cell> cells;
  // Widens the square one unit at a time, 9 cells and then 25, and stops at the first size that
  // offers a cell. The thin sweep keeps out cells behind a wall.
  for (int reach = 1; reach <= FARTHEST && cells.empty(); ++reach) {
    for (int dx = -reach; dx <= reach; ++dx) {
      for (int dz = -reach; dz <= reach; ++dz) {
        const Cell cell{x + dx, z + dz};
        if (CostOf(cell) < ENDLESS && !IsBlocked(start, CenterOf(cell), THIN)) cells.push_back(cell);
      }
    }
  }
  return cells;
}

std::vector<Vec3> RouteFinder::Find() {
  struct Visit {
    float cost;
    Cell from;
  };
  using Lead = std::pair<float, Cell>;
  std::map<Cell, Visit> visits;
  std::priority_queue<Lead, std::vector<Lead>, std::greater<>> leads;
  const auto left = [this](Cell cell) { return glm::distance(CenterOf(cell), m_goal); };
  const auto reach = [&](Cell cell, Visit visit) {
    const auto known = visits.find(cell);
    // The small margin stops rounding errors from queueing a cell again for a route that is no
    // better.
    if (visit.cost == ENDLESS || (known != visits.end() && known->second.cost <= visit.cost + 1e-3f)) return;
    visits[cell] = visit;
    leads.emplace(visit.cost + left(cell), cell);
  };

  // A first cell names itself as its origin, which is where the walk back below stops.
  for (const Cell cell : FirstCells()) reach(cell, {glm::distance(CenterOf(cell), m_walker.Position()), cell});
  if (leads.empty()) return {};
  Cell best = leads.top().second;
  while (!leads.empty() && best != CellAt(m_goal) && visits.size() < MAX_CELLS) {
    const Cell cell = leads.top().second;
    leads.pop();
    // Keeps the nearest cell so far, for a goal that is barred. The second test settles ties: a
    // goal at x = 2.5 is as near to cell 2 as to its own cell 3.
    if (left(cell) < left(best) || cell == CellAt(m_goal)) best = cell;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dz = -1; dz <= 1; ++dz) {
        const Cell next{cell.first + dx, cell.second + dz};
        reach(next, {visits[cell].cost + CostOf(next) * glm::distance(CenterOf(cell), CenterOf(next)), cell});
      }
    }
  }

  // Built from the end backwards, then reversed. Its first point is a first cell, not the walker's
  // own place.
  std::vector<Vec3> route{best == CellAt(m_goal) ? m_goal : CenterOf(best)};
  for (Cell cell = best; visits[cell].from != cell;) {
    cell = visits[cell].from;
    route.push_back(CenterOf(cell));
  }
  std::ranges::reverse(route);
  return route;
}

std::size_t RouteFinder::CountInSight(const std::vector<Vec3>& route) {
  const Vec3 start = Flattened(m_walker.Position());
  // The route must not be empty, though Find may return one that is. The result is at least 1, as
  // the first point is taken without a check.
  float dearest = CostOf(CellAt(route.front()));
  for (std::size_t count = 1; count < route.size(); ++count) {
    const Vec3 point = route[count];
    dearest = std::max(dearest, CostOf(CellAt(point)));
    if (IsBlocked(start, point, ObstacleSlider::RADIUS * 0.7f)) return count;
    // Nor may a short cut cross a trigger that the route keeps out of.
    for (float along = TRIGGER_CLEARANCE; along < glm::distance(start, point); ++along) {
      // On a route over free cells, a sample that costs 6 ends the short cut; once the route
      // itself crosses a trigger, such samples pass.
      if (CostOf(CellAt(MoveTowards(start, point, along))) > dearest) return count;
    }
  }
  return route.size();
}

}  // namespace playtest
