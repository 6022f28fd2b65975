#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/tiling.h"

namespace engine {

/// A ribbon through points, such as a rope or a dotted route. Its picture (or its material's) repeats along it from the
/// first point, its height filling the width; without one it is a smooth stroke. Its `facing` says which way its flat
/// side looks: at the camera, up (Ground), or along its object's z (Fixed).
class Line final : public Renderer {
 public:
  static void Describe(Fields<Line>& fields);

  std::vector<Vec3> points;
  /// Otherwise the points are its object's own.
  bool isInWorld = true;
  float startWidth = 1;
  float endWidth = 1;
  Color startColor;
  Color endColor;
  Picture picture;
  /// Rounds the ends of a line without a picture.
  bool hasRoundEnds = true;

  /// It works in world coordinates.
  Mat4 DrawMatrix(const Camera*) const override { return Mat4(1); }
  Bounds LocalBounds() const override;
  void Draw(DrawList& list) const override;

 private:
  Vec3 FlatSide(const Camera* camera) const;
  std::vector<Vec3> WorldPoints() const;

  Tiling m_tiling;
};

}  // namespace engine
