#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {

/// Beside a camera, lets presses land on the nearest 2D collider, trigger or not, on the layers of its mask:
/// `PointerRaycaster2D: {eventMask: [Default, Ground]}`.
class PointerRaycaster2D final : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<PointerRaycaster2D>& fields);

  /// Of all that are enabled, the nearest hit.
  static PointerHit HitAt(Vec2 pixel);

  LayerMask eventMask;

 private:
  void Enabled() override;
  void Disabled() override;
};

}  // namespace engine
