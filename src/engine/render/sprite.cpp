/*
 * Draws a picture as it is, as a sliced one over an area, or as a quad whose texture coordinates
 * run past the picture to repeat it. Flips and wind go into a matrix ahead of the geometry, so
 * Area stays unflipped. LocalBounds therefore applies the flip itself and leaves room for the
 * lean, and the visibility test builds on those bounds.
 */
#include "engine/render/sprite.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_group.h"

namespace engine {

void Sprite::Describe(Fields<Sprite>& fields) {
  fields.Base<Renderer>();
  fields.Optional("picture", &Sprite::picture);
  fields.Optional("color", &Sprite::color);
  fields.Optional("flipX", &Sprite::flipX);
  fields.Optional("flipY", &Sprite::flipY);
  fields.Optional("size", &Sprite::size);
  fields.Optional("sway", &Sprite::sway);
}

Rect Sprite::Area() const { return size ? Rect::FromSize(-picture.Pivot() * *size, *size) : picture.Frame(); }

Bounds Sprite::LocalBounds() const {
  const Rect area = Area();
  const Vec2 a = area.min * Flip(), b = area.max * Flip();
  // The shear moves a point sideways by its height times the angle in radians: sway 2 on a height
  // of 3 gives about 0.105, to either side.
  const Vec2 lean(std::abs(glm::radians(sway) * area.Height()), 0);
  return {{glm::min(a, b) - lean, 0}, {glm::max(a, b) + lean, 0}};
}

bool Sprite::IsPlainlyOutside(const Frustum& view) const {
  const Mat4& placement = Owner().WorldMatrix();
  const Bounds bounds = LocalBounds();
  const Vec3 reach = glm::max(-bounds.min, bounds.max);
  // The sum of both scaled reaches is no less than the distance to any corner, however the sprite
  // is turned.
  const float radius = glm::length(placement[0]) * reach.x + glm::length(placement[1]) * reach.y;
  // In a group it is tipped about another point than its own.
  return !view.Touches(placement[3], radius) && !RenderGroup::Of(Owner());
}

void Sprite::Draw(DrawList& list) const {
  if (!picture) return;
  Mat4 placement = glm::scale(Mat4(1), Vec3(Flip(), 1));
  // Applied after the flip, so mirrored plants lean the same way as the others.
  if (sway != 0) placement = WindSway(Owner().Position(), sway) * placement;
  const Vec2 offset = Tiling::OffsetOf(material);
  if (!size && offset == Vec2(0)) return list.AddPicture(picture, placement, color, &material);

  list.SetTransform(list.Transform() * placement);
  const Rect area = Area();
  if (picture.IsSliced()) return list.AddSlicedPicture(picture, area, 1, color, &material);
  // An area 6 wide over a picture 2 wide gives coordinates 3 wide, hence three repeats.
  const Rect uv = Rect::FromSize(offset, glm::abs(area.Size()) / picture.Size());
  list.AddQuads(RectangleQuad(area, uv, color), {m_tiling.Of(picture, material), &material});
}

Mat4 WindSway(Vec3 foot, float degrees) {
  // A slow gust that travels across the ground, and a quicker flutter that differs from plant to plant.
  constexpr double GUST_SPEED = 1.3, FLUTTER_SPEED = 2.9, FLUTTER_SHARE = 0.3;
  constexpr Vec3 GUST_PHASE{0.13f, 0, 0.07f}, FLUTTER_PHASE{1.7f, 0, 2.3f};
  const double gust = std::sin(Time::Now() * GUST_SPEED - glm::dot(foot, GUST_PHASE));
  const double flutter = std::sin(Time::Now() * FLUTTER_SPEED + glm::dot(foot, FLUTTER_PHASE));
  Mat4 shear(1);
  // Moves x by a share of y, so the foot stays put. The blend stays within -1 and 1, so the lean
  // never exceeds `degrees`.
  shear[1][0] = glm::radians(degrees) * static_cast<float>(std::lerp(gust, flutter, FLUTTER_SHARE));
  return shear;
}

}  // namespace engine
