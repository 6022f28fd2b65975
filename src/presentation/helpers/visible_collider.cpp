#include "presentation/helpers/visible_collider.h"

#include "engine/physics/box_collider.h"

namespace presentation {

std::vector<std::pair<Vec3, Vec3>> VisibleCollider::WireCube() const {
  std::vector<std::pair<Vec3, Vec3>> edges;
  const Ref<BoxCollider> box = GetComponent<BoxCollider>();
  if (!box || !IsEnabled()) return edges;

  // Each bit of a corner's number says on which side of one axis it lies.
  constexpr int CORNER_COUNT = 8;
  const auto corner = [&](int number) {
    const Vec3 side(number & 1, number >> 1 & 1, number >> 2);
    return Owner().ToWorld(box->Center() + (side - 0.5f) * box->Size());
  };
  for (int number = 0; number < CORNER_COUNT; ++number) {
    for (const int axisBit : {1, 2, 4}) {
      if (!(number & axisBit)) edges.emplace_back(corner(number), corner(number | axisBit));
    }
  }
  return edges;
}

}  // namespace presentation
