#pragma once

#include "commonui/common.h"
#include "engine/ui/texture_image.h"

namespace commonui {

/// A texture drawn as a rectangle with rounded corners: a cross of three rectangles and a fan in each corner.
class RoundCornerRawImage : public TextureImage {
 public:
  static constexpr int MinTriangleNum = 1;
  static constexpr int MaxTriangleNum = 20;

  static void Describe(Fields<RoundCornerRawImage>& fields);

  /// In the control's own units; at most half its width and height.
  float Radius = 10;
  /// Triangles per corner.
  int TriangleNum = 10;

  UiMesh BuildMesh(Color tint) const override;
};

}  // namespace commonui
