/*
 * Admits a press whose ray gives a local point within the rectangle.
 */
#include "engine/ui/mask.h"

namespace engine {

bool Mask::Admits(const Ray& ray) const {
  const std::optional<Vec2> point = GetRect().RayToLocal(ray);
  return point && GetRect().Area().Contains(*point);
}

}  // namespace engine
