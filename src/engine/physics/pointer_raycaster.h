#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {

/// Beside a camera, lets presses land on the nearest 3D collider, trigger or not, on the layers of its mask:
/// `PointerRaycaster: {eventMask: [Default, Ground]}`.
class PointerRaycaster final : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<PointerRaycaster>& fields);

  /// Of all that are enabled, the nearest hit.
  static PointerHit HitAt(Vec2 pixel);

  LayerMask eventMask;

 private:
  void Enabled() override;
  void Disabled() override;
};

}  // namespace engine
