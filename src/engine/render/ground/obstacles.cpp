/*
 * Gathers one scene's trails, ponds and clearings as shapes in world space, then tests points
 * against them. The constructor keeps its own points, so obstacles that move later are not
 * followed.
 */
#include "engine/render/ground/obstacles.h"

#include "engine/render/ground/clearing.h"
#include "engine/render/ground/pond.h"
#include "engine/render/ground/trail.h"
#include "engine/render/outline.h"
#include "engine/scene/scenes.h"

namespace engine {

Obstacles::Obstacles(const Object& inScene, float clearance) {
  for (const Ref<Object>& root : Scenes::AllRoots()) {
    if (root->GetScene() != inScene.GetScene()) continue;
    for (const Ref<Trail>& trail : root->GetComponentsInChildren<Trail>(Search::All)) {
      // A trail is an open line: with width 2 and clearance 0.5, points less than 1.5 from it are
      // blocked.
      Add(trail->WorldPoints(), false, trail->Width() / 2 + clearance);
    }
    for (const Ref<Pond>& pond : root->GetComponentsInChildren<Pond>(Search::All)) {
      Add(pond->GetComponent<Outline>()->WorldPoints(), true, clearance);
    }
    for (const Ref<Clearing>& clearing : root->GetComponentsInChildren<Clearing>(Search::All)) {
      const Ref<Outline> outline = clearing->GetComponent<Outline>();
      Add(outline ? outline->WorldPoints() : Polygon{GroundPoint(clearing->Owner().Position())}, true,
          clearing->radius + clearance);
    }
  }
}

void Obstacles::Add(std::vector<Vec2> points, bool isFilled, float margin) {
  const Rect bounds = BoundsOf(points);
  // A negative margin must not shrink the box, because the inside of a filled shape is blocked
  // whatever its margin.
  const float growth = std::max(margin, 0.0f);
  m_shapes.push_back({std::move(points), isFilled, margin, {bounds.min - growth, bounds.max + growth}});
}

bool Obstacles::Blocks(Vec2 point) const {
  return std::ranges::any_of(m_shapes, [&](const Shape& shape) {
    // The box comes first, to spare distant points the walk along the line.
    return shape.reach.Contains(point) && (DistanceToLine(point, shape.points, shape.isFilled) < shape.margin ||
                                           (shape.isFilled && IsInside(point, shape.points)));
  });
}

}  // namespace engine
