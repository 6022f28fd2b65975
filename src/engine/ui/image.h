#pragma once

#include "engine/render/picture.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Where a partly filled image starts. The last two sweep round from the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// A picture stretched over its rectangle, or without one a plain colour: `Image: {picture: ui/buttons/home}`. The
/// borders of a nine-slice picture keep their thickness.
class Image : public Graphic {
 public:
  static void Describe(Fields<Image>& fields);

  Picture picture;
  /// Shows the picture as large as fits without distorting it, aligned to the pivot.
  bool keepAspect = false;
  /// Repeats the picture from the bottom left.
  bool tiled = false;
  /// Enlarges borders and tiles.
  float patternScale = 1;
  /// The share that is shown, from 0 to 1.
  float fill = 1;
  FillFrom fillFrom = FillFrom::Left;

  /// What the picture covers, in its object's coordinates.
  Rect DrawnArea() const;

  Vec2 NativeSize() const override { return picture.Size(); }
  void Draw(DrawList& list, Color tint) const override;

 private:
  void DrawWhole(DrawList& list, const Rect& area, Color tint) const;
  void DrawTiles(DrawList& list, const Rect& area, Color tint) const;
  void DrawSweep(DrawList& list, const Rect& area, Color tint) const;
};

}  // namespace engine
