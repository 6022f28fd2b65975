/*
 * Works out how many pixels go to a unit, where a fixed scale overrules all the rest.
 */
#include "engine/ui/canvas_scaling.h"

#include <algorithm>

namespace engine {

void CanvasScaling::Describe(Fields<CanvasScaling>& fields) {
  fields.Optional("referenceSize", &CanvasScaling::referenceSize);
  fields.Optional("match", &CanvasScaling::match);
  fields.Optional("fixedScale", &CanvasScaling::fixedScale);
  fields.Optional("minimumWidth", &CanvasScaling::minimumWidth);
}

float CanvasScaling::ScaleFor(Vec2 screenSize) const {
  if (fixedScale > 0) return fixedScale;
  const Vec2 scales = screenSize / referenceSize;
  // Scales of 0.5 across and 2 upwards at a match of 0.5 give 1, where a plain average would give
  // 1.25.
  const float scale = std::pow(scales.x, 1 - match) * std::pow(scales.y, match);
  return minimumWidth > 0 ? std::min(scale, screenSize.x / minimumWidth) : scale;
}

}  // namespace engine
