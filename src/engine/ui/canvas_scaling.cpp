#include "engine/ui/canvas_scaling.h"

namespace engine {

void CanvasScaling::Describe(Fields<CanvasScaling>& fields) {
  fields.Optional("referenceSize", &CanvasScaling::referenceSize);
  fields.Optional("match", &CanvasScaling::match);
  fields.Optional("fixedScale", &CanvasScaling::fixedScale);
}

float CanvasScaling::ScaleFor(Vec2 screenSize) const {
  if (fixedScale > 0) return fixedScale;
  const Vec2 scales = screenSize / referenceSize;
  return std::pow(scales.x, 1 - match) * std::pow(scales.y, match);
}

}  // namespace engine
