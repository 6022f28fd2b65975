#pragma once

#include <cairo.h>

#include "bake/art/geometry.h"
#include "bake/art/image.h"
#include "bake/art/palette.h"

namespace bake {

/// A Cairo context that draws into an image.
class Canvas {
 public:
  explicit Canvas(Image& image);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  operator cairo_t*() const { return m_context; }

  void SetTransform(const glm::mat3& transform);
  void SetColor(Rgba color);
  /// Replaces the current path.
  void Trace(const Contours& contours, Point offset = {});
  /// Fills the area and `margin` round it.
  void Fill(const Contours& area, float margin = 0);
  /// Starts a layer of its own that reaches no further than `box`.
  void BeginLayer(const Box& box);
  /// Softens the current layer. `radius` is in drawing coordinates.
  void BlurLayer(float radius);
  /// Ends the layer, which becomes the source of paint.
  void EndLayer();

 private:
  cairo_t* m_context;
};

}  // namespace bake
