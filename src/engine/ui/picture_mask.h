#pragma once

#include "engine/render/picture.h"
#include "engine/ui/mask.h"

namespace engine {

/// Shows things only inside a picture's shape, or only outside it:
/// `PictureMask: {picture: ui/shapes/disc, shape: Hole, inverted: true}`.
class PictureMask final : public Mask {
 public:
  static void Describe(Fields<PictureMask>& fields);

  /// With none the shape is the whole rectangle.
  Picture picture;
  /// The rectangle that the picture is stretched over; its own by default.
  Ref<UiRect> shape;
  bool keepAspect = false;
  /// An inverted mask stops no presses.
  bool inverted = false;

  void Begin(DrawList& list) const override;
  bool Admits(const Ray& ray) const override;

 private:
  const UiRect& Shape() const { return shape ? *shape : GetRect(); }
};

}  // namespace engine
