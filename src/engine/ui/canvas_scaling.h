#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Chooses how large the units of the canvas on its object are: `CanvasScaling: {referenceSize: [1280, 720], match:
/// 0}`.
class CanvasScaling final : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<CanvasScaling>& fields);

  /// The screen that the canvas was designed for.
  Vec2 referenceSize{2048, 1536};
  /// 0 keeps the reference width, 1 the reference height; between them the two scales blend geometrically.
  float match = 1;
  /// Above 0, the pixels to a unit on every screen.
  float fixedScale = 0;
  /// Above 0, the fewest units across: a screen narrower than that shows the whole canvas smaller rather than crowd it.
  float minimumWidth = 0;

  float ScaleFor(Vec2 screenSize) const;
};

}  // namespace engine
