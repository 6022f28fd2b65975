#pragma once

#include <utility>
#include <vector>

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
  /// Softens the current layer. `radius` is in drawing coordinates. With `isBeyond`, where the picture's left or right
  /// edge cuts what the layer holds, that goes on beyond the edge and is softened so, rather than fading there.
  void BlurLayer(float radius, bool isBeyond = false);
  /// Ends the layer, which becomes the source of paint.
  void EndLayer();

 private:
  cairo_t* m_context;
  /// For each layer begun and not ended, its box on the picture, in pixels.
  std::vector<std::pair<glm::dvec2, glm::dvec2>> m_layerBoxes;
};

}  // namespace bake
