/*
 * Draws a picture whole, in tiles, in slices or in part, according to its fill. Draw settles the
 * area and the kind of fill: a full image goes straight to DrawWhole, a straight fill shows part
 * of the picture or clips the whole, and a turning fill goes to DrawSweep, which cuts the outline
 * into triangles. Nothing is kept between calls.
 */
#include "engine/ui/image.h"

#include "engine/ui/fitting.h"

namespace engine {
namespace {

constexpr Rect WHOLE{Vec2(0), Vec2(1)};

/// The part of a unit square that a straight fill shows.
Rect FilledPart(FillFrom from, float fill) {
  switch (from) {
    case FillFrom::Right:
      return {{1 - fill, 0}, {1, 1}};
    case FillFrom::Bottom:
      return {{0, 0}, {1, fill}};
    case FillFrom::Top:
      return {{0, 1 - fill}, {1, 1}};
    default:
      return {{0, 0}, {fill, 1}};
  }
}

/// What is left of a convex polygon on the side of a line through the origin that `normal` points to.
std::vector<Vec2> Cut(const std::vector<Vec2>& polygon, Vec2 normal) {
  std::vector<Vec2> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i];
    const Vec2 to = polygon[(i + 1) % polygon.size()];
    const float fromSide = glm::dot(from, normal);
    const float toSide = glm::dot(to, normal);
    if (fromSide >= 0) kept.push_back(from);
    // Adds the point where an edge crosses the line: sides of 3 and -1 put it 3 / 4 of the way
    // along. A corner right on the line has a product of 0, so it is kept once and not added again
    // as a crossing.
    if (fromSide * toSide < 0) kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
  }
  return kept;
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
  fields.Base<Graphic>();
  fields.Optional("picture", &Image::picture);
  fields.Optional("keepAspect", &Image::keepAspect);
  fields.Optional("tiled", &Image::tiled);
  fields.Optional("patternScale", &Image::patternScale);
  fields.Optional("fill", &Image::fill);
  fields.Optional("fillFrom", &Image::fillFrom);
}

Rect Image::DrawnArea() const {
  const UiRect& rect = GetRect();
  // The pivot also shares out the room that is left over: at (0.5, 0.5) the picture is centred.
  return keepAspect ? FitInside(rect.Area(), picture.Size(), rect.Pivot()) : rect.Area();
}

void Image::Draw(DrawList& list, Color tint) const {
  const Rect area = DrawnArea();
  if (fill <= 0 || area.Width() <= 0 || area.Height() <= 0) return;
  if (fill >= 1) return DrawWhole(list, area, tint);
  if (fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Anticlockwise) return DrawSweep(list, area, tint);

  const Rect part = FilledPart(fillFrom, fill);
  // The same part picks the area and the piece of the picture, so a fill uncovers the picture
  // rather than squeezing it: 0.25 from the right shows 0.75 to 1 of both.
  const Rect shown{area.min + area.Size() * part.min, area.min + area.Size() * part.max};
  if (tiled || picture.IsSliced()) {
    // Tiles and slices are laid out over the full area and then clipped, so they stay in place
    // while the fill changes.
    list.PushClip(shown);
    DrawWhole(list, area, tint);
    list.PopClip();
  } else {
    list.AddPicture(picture, shown, part, tint, &material);
  }
}

void Image::DrawWhole(DrawList& list, const Rect& area, Color tint) const {
  // Tiling goes before slicing, and slicing gives way to keepAspect, under which the picture is
  // scaled as one piece.
  if (tiled && picture) {
    DrawTiles(list, area, tint);
  } else if (picture.IsSliced() && !keepAspect) {
    list.AddSlicedPicture(picture, area, patternScale, tint, &material);
  } else {
    list.AddPicture(picture, area, WHOLE, tint, &material);
  }
}

void Image::DrawTiles(DrawList& list, const Rect& area, Color tint) const {
  // At least one unit a side, which rules out a division by zero and limits the number of tiles.
  const Vec2 tile = glm::max(picture.Size() * patternScale, Vec2(1));
  const glm::ivec2 count = glm::ceil(area.Size() / tile);
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 corner = area.min + tile * Vec2(column, row);
      // The last tile in each direction is cut at the edge: tiles of 100 across 250 make three
      // columns, the third 50 wide and showing half of the picture.
      const Rect target{corner, glm::min(area.min + tile * Vec2(column + 1, row + 1), area.max)};
      list.AddPicture(picture, target, {Vec2(0), target.Size() / tile}, tint, &material);
    }
  }
}

// Sweeps from the top round the middle of the area. A picture supplies its own outline, and
// without one the full rectangle is cut.
void Image::DrawSweep(DrawList& list, const Rect& area, Color tint) const {
  // The shape is cut in shares of the frame, counted from its middle.
  const Rect frame = picture.Frame();
  std::vector<Vec2> shape = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  if (picture) {
    shape.clear();
    for (const Vec2 point : picture.Outline()) shape.push_back((point - frame.Center()) / frame.Size());
  }

  const float turn = fillFrom == FillFrom::Clockwise ? 1 : -1;
  const auto forwardAt = [turn](float share) {
    // The direction in which the sweep is moving at that share of a turn, at right angles to its
    // edge there: clockwise it is (1, 0) at 0 and (0, -1) at 0.25.
    return Vec2(turn * std::cos(2 * PI * share), -std::sin(2 * PI * share));
  };
  // Each half turn is convex.
  for (const float start : {0.0f, 0.5f}) {
    if (fill <= start) break;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    // The first cut keeps what lies ahead of the start, the second what lies behind the end.
    // Clockwise at a fill of 0.25, they keep x >= 0 and then y >= 0, the top right quarter.
    for (const Vec2 point : Cut(Cut(shape, forwardAt(start)), -forwardAt(std::min(fill, start + 0.5f)))) {
      const auto index = static_cast<std::uint16_t>(vertices.size());
      // Fans out from the first vertex, which only works on a convex shape: five corners give 0 1
      // 2, 0 2 3 and 0 3 4.
      if (index >= 2) indices.insert(indices.end(), {0, static_cast<std::uint16_t>(index - 1), index});
      // Takes the picture at the same share of the frame that places the vertex in the area, so
      // the cut does not distort it.
      const Vec2 uv = picture ? picture.UvAt(frame.Center() + point * frame.Size()) : Vec2(0);
      vertices.push_back({Vec3(area.Center() + point * area.Size(), 0), uv, tint});
    }
    list.AddTriangles(vertices, indices, {picture.GetTexture().get(), &material});
  }
}

}  // namespace engine
