/*
 * Sweeps the walker's sphere towards its target and replaces a step that would reach a wall with
 * its part along that wall, or with no step.
 */
#include "tutorial/tutorial_wall_slider.h"

namespace tutorial {

void TutorialWallSlider::HandleCollisions(const Object& walker, Vec3 target, Vec3 center, float radius, LayerMask wall,
                                          Vec3& newPos) {
  const Vec3 position = walker.Position();
  direction = target - position;
  colliderOrigin = position + center;
  const QueryFilter filter{.layers = wall, .hitsTriggers = false};
  const auto isOwn = [&](const Hit& hit) { return hit.object == &walker; };
  for (const Hit& hit : Physics::SweepSphere({colliderOrigin, Normalized(direction)}, radius, glm::length(direction),
                                             hitArray, filter)) {
    // A hit beyond the step's length is ignored: a wall 0.5 away does not alter a step of 0.1.
    // Since newPos may change in this loop, later hits are measured against the corrected step.
    if (isOwn(hit) || hit.distance >= glm::distance(position, newPos)) continue;
    // Already touching, it keeps the sideways step that it last worked out.
    if (!NearlyEqual(hit.distance, 0.0f)) {
      cross = glm::cross(UP, hit.normal);
      attemptedTravelStep = newPos - position;
      // With UP along y and a wall normal of (-1, 0, 0), cross is (0, 0, 1), and a step of (0.3,
      // 0, 0.4) becomes (0, 0, 0.4).
      projection = Project(attemptedTravelStep, cross);
      for (const Hit& blocked : Physics::SweepSphere({colliderOrigin + projection, Normalized(projection)}, radius,
                                                     glm::length(attemptedTravelStep), secondaryHitArray, filter)) {
        if (!isOwn(blocked)) projection = Vec3(0);
      }
    }
    newPos = position + projection;
  }
}

}  // namespace tutorial
