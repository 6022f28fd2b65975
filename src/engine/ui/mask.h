#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/ui_element.h"

namespace engine {

/// The base of what limits where the graphics on and beneath its object are seen and touched.
class Mask : public UiElement {
 public:
  static constexpr int ORDER = ENGINE_ORDER;

  /// The list's transform is that of its object.
  virtual void Begin(DrawList& list) const = 0;
  virtual void End(DrawList& list) const { list.PopMask(); }
  /// Whether a press along this ray gets in: here, when it meets the rectangle.
  virtual bool Admits(const Ray& ray) const;
};

}  // namespace engine
