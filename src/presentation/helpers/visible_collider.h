#pragma once

#include <utility>
#include <vector>

#include "presentation/common.h"

namespace presentation {

/// An aid for laying out a scene: the outline of the box collider on its object.
/// Kept as part of the game's named set, though no scene places it.
class VisibleCollider final : public Component {
 public:
  static void Describe(Fields<VisibleCollider>& fields) { fields.Optional("color", &VisibleCollider::color); }

  Color color;

  /// The ends of the box's twelve edges in the world; none while this is disabled or there is no box.
  std::vector<std::pair<Vec3, Vec3>> WireCube() const;
};

}  // namespace presentation
