/*
 * Masks by drawing a picture over a rectangle, while presses are tested against that whole
 * rectangle and not the picture's outline.
 */
#include "engine/ui/picture_mask.h"

#include "engine/ui/fitting.h"

namespace engine {

void PictureMask::Describe(Fields<PictureMask>& fields) {
  fields.Optional("picture", &PictureMask::picture);
  fields.Optional("shape", &PictureMask::shape);
  fields.Optional("keepAspect", &PictureMask::keepAspect);
  fields.Optional("inverted", &PictureMask::inverted);
}

void PictureMask::Begin(DrawList& list) const {
  const UiRect& rect = Shape();
  const Rect area = keepAspect ? FitInside(rect.Area(), picture.Size(), rect.Pivot()) : rect.Area();
  // The shape may belong to another object, so the list cannot keep this object's transform.
  list.SetTransform(rect.Owner().WorldMatrix());
  const auto addShape = [&] {
    // An empty area adds nothing, but the mask is still pushed, since End pops one.
    if (area.Width() <= 0 || area.Height() <= 0) return;
    if (picture.IsSliced()) return list.AddSlicedPicture(picture, area, 1, WHITE);
    list.AddPicture(picture, area, {Vec2(0), Vec2(1)}, WHITE);
  };
  list.PushMask(addShape, inverted);
}

bool PictureMask::Admits(const Ray& ray) const {
  const std::optional<Vec2> point = Shape().RayToLocal(ray);
  return inverted || (point && Shape().Area().Contains(*point));
}

}  // namespace engine
