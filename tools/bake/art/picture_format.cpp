/*
 * Turns a figure into a trimmed picture with its layout in game units. The constructor reads and
 * checks the root's attributes, FitTo may then change the resolution, and Paint picks a window in
 * source coordinates, has a Painter fill an image from it, crops that and measures the result.
 * Pixels and source coordinates count y downwards but the layout counts it upwards, so tops and
 * bottoms change places on the way.
 */
#include "bake/art/picture_format.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/art/cutout.h"
#include "bake/art/painter.h"

namespace bake {
namespace {

// By default 100 source units make one game unit of 64 pixels, so a source unit is 0.64 pixels.
constexpr float DEFAULT_UNIT = 100;
constexpr float DEFAULT_PIXELS_PER_UNIT = 64;
constexpr int MAX_PIXELS = 4000;
// Room left on each side of a window that is fitted to the figure.
constexpr float SPARE_PIXELS = 2;
/// Drawing leaves out a few pixels inside each edge of an opaque rectangle, where sampling blends in what lies beyond,
/// so a narrower or lower one hides next to nothing.
constexpr int LEAST_OPAQUE_AREA = 24;

/// From a pixel with premultiplied alpha to a colour with straight alpha, from 0 to 1.
glm::vec4 Straight(std::uint32_t pixel) {
  const glm::vec4 premultiplied =
      glm::vec4(pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff, pixel >> 24 & 0xff) / 255.0f;
  return premultiplied.a > 0 ? glm::vec4(glm::vec3(premultiplied) / premultiplied.a, premultiplied.a) : glm::vec4(0);
}

}  // namespace

PictureFormat::PictureFormat(const Element& root)
    : m_root(root),
      m_unit(root.Amount("unit", DEFAULT_UNIT)),
      m_pixelsPerUnit(root.Amount("pixels", DEFAULT_PIXELS_PER_UNIT)),
      m_repeats(root.Flag("tile")) {
  // Both are divided by later, in ToUnits and in Paint.
  if (m_unit == 0 || m_pixelsPerUnit == 0) root.Fail("unit and pixels cannot be 0");
  if (const Attribute* pivot = root.Find("pivot")) {
    const std::vector<float> n = pivot->Numbers(2, 2);
    m_pivot = {n[0], n[1]};
  }
  if (const Attribute* viewBox = root.Find("viewBox")) {
    const std::vector<float> n = viewBox->Numbers(4, 4);
    if (n[2] <= 0 || n[3] <= 0) viewBox->Fail("has no area");
    m_viewBox = Box{{n[0], n[1]}, {n[0] + n[2], n[1] + n[3]}};
  }
  // This must come before the slice is read, which takes the size of the viewBox unasked.
  if ((m_repeats || root.Find("slice")) && !m_viewBox) root.Fail("tile and slice need a viewBox");
  if (const Attribute* slice = root.Find("slice")) {
    const std::vector<float> n = slice->Numbers(1, 4);
    if (n.size() != 1 && n.size() != 4) slice->Fail("takes one number or four");
    // Four numbers are read as left, top, right and bottom but kept as left, bottom, right and
    // top: "10 20 30 40" is stored as 10, 40, 30, 20.
    m_borders = n.size() == 1 ? glm::vec4(n[0]) : glm::vec4(n[0], n[3], n[2], n[1]);
    const Point size = m_viewBox->Size();
    if (m_borders.x + m_borders.z > size.x || m_borders.y + m_borders.w > size.y) slice->Fail("the borders overlap");
  }
}

// The longer side decides: at 100 source units to the unit, a box of 200 by 100 fitted to 256 gets
// 128 pixels per unit and comes out 256 by 128, before any spare pixels. An empty figure leaves
// the resolution as it was.
void PictureFormat::FitTo(const Figure& figure, int size) {
  const Box box = m_viewBox.value_or(Painter(std::nullopt).Bounds(figure));
  if (!box.IsEmpty())
    m_pixelsPerUnit = m_unit * static_cast<float>(size) / std::max({box.Size().x, box.Size().y, 1.0f});
}

PaintedPicture PictureFormat::Paint(const Figure& figure, const std::optional<std::string>& part,
                                    std::string name) const {
  const Painter painter(part);
  const float scale = m_pixelsPerUnit / m_unit;
  Box window = m_viewBox.value_or(painter.Bounds(figure));
  // A part with nothing to paint still gives a picture, a few blank pixels at the pivot.
  if (window.IsEmpty()) window = {m_pivot, m_pivot};
  if (!m_viewBox) {
    // All parts of a drawing share one grid of pixels.
    window = {(glm::floor(window.min * scale) - SPARE_PIXELS) / scale,
              (glm::ceil(window.max * scale) + SPARE_PIXELS) / scale};
  }
  // A viewBox need not be a whole number of pixels, so its size is rounded, and a thin one still
  // gets one pixel.
  const Point size = glm::max(glm::round(window.Size() * scale), Point(1));
  if (std::max(size.x, size.y) > MAX_PIXELS) {
    m_root.Fail(fmt::format("{} would be {} by {} pixels; the most is {}", name, size.x, size.y, MAX_PIXELS));
  }
  Image image(static_cast<int>(size.x), static_cast<int>(size.y));
  painter.Paint(figure, window, m_repeats, image);

  // Tiles repeat over their full frame and borders are measured from it, so neither may be
  // trimmed.
  const bool keepsFrame = m_repeats || m_borders != glm::vec4(0);
  const Box kept = keepsFrame ? Box{Point(0), size} : VisiblePixels(image);
  // Goes by the share of the window and not by `scale`, because the rounded size may differ
  // slightly from the window's true size in pixels.
  const auto unitsAt = [&](Point pixel) { return ToUnits(window.min + pixel / size * window.Size()); };
  PaintedPicture picture{.image = Cropped(image, kept), .repeats = m_repeats};
  engine::AtlasPicture& layout = picture.layout;
  layout.name = std::move(name);
  layout.pixelsPerUnit = m_pixelsPerUnit;
  layout.trimMin = unitsAt({kept.min.x, kept.max.y});
  layout.trimMax = unitsAt({kept.max.x, kept.min.y});
  layout.frameMin = m_viewBox ? unitsAt({0, size.y}) : layout.trimMin;
  layout.frameMax = m_viewBox ? unitsAt({size.x, 0}) : layout.trimMax;
  layout.borders = m_borders / m_unit;
  // Turning y upwards mirrors the outline, so the points are put in reverse to keep the direction
  // in which it runs.
  for (const Point& pixel : TightOutline(picture.image))
    layout.outline.insert(layout.outline.begin(), unitsAt(kept.min + pixel));
  // Row r, counted from the top, starts 2r half rows below trimMax.y, has its centre at 2r + 1 and
  // ends at 2r + 2. Opaque rows 3 to 7 thus reach from 16 half rows below the top up to 6.
  const float halfRow = (layout.trimMax.y - layout.trimMin.y) / static_cast<float>(picture.image.height) / 2;
  if (const auto opaque = m_repeats ? std::nullopt : OpaqueRows(picture.image)) {
    layout.opaqueRows = {layout.trimMax.y - halfRow * static_cast<float>(2 * opaque->second + 2),
                         layout.trimMax.y - halfRow * static_cast<float>(2 * opaque->first)};
  }
  if (!m_repeats) {
    const Point unitsPerPixel = (layout.trimMax - layout.trimMin) / Point(picture.image.width, picture.image.height);
    for (const Box& area : OpaqueAreas(picture.image, engine::MOST_OPAQUE_AREAS, LEAST_OPAQUE_AREA)) {
      layout.opaqueAreas.emplace_back(
          layout.trimMin.x + area.min.x * unitsPerPixel.x, layout.trimMax.y - area.max.y * unitsPerPixel.y,
          layout.trimMin.x + area.max.x * unitsPerPixel.x, layout.trimMax.y - area.min.y * unitsPerPixel.y);
    }
  }
  // Stops sit at the centres of rows, the lowest first.
  if (const auto rows = keepsFrame ? std::nullopt : EvenRows(picture.image)) {
    layout.gradient = {{layout.trimMin.y + halfRow, Straight(rows->second)},
                       {layout.trimMax.y - halfRow, Straight(rows->first)}};
  } else if (const auto stretches =
                 keepsFrame ? std::nullopt : EvenStretchesOfRows(picture.image, engine::MOST_GRADIENT_STOPS)) {
    // A soft band, say, whose rows fade in and out: a stop at each bend, from the lowest up.
    for (auto stop = stretches->rbegin(); stop != stretches->rend(); ++stop) {
      layout.gradient.push_back(
          {layout.trimMax.y - halfRow * static_cast<float>(2 * stop->first + 1), Straight(stop->second)});
    }
  } else if (m_borders != glm::vec4(0) && !m_repeats) {
    // The middle of a nine-slice picture, with the pixel all round it that sampling reaches.
    const Point perUnit = size / window.Size();
    // `low` is the top left corner in pixels, hence the top border in w. A left border of 10 at
    // 0.64 pixels per source unit gives 6.4, rounded down to 6 and widened to 5. Borders that meet
    // may leave no middle.
    const Point low = glm::max(glm::floor(Point(m_borders.x, m_borders.w) * perUnit) - 1.0f, Point(0));
    const Point high = glm::min(glm::ceil(size - Point(m_borders.z, m_borders.y) * perUnit) + 1.0f, size);
    const auto middle = low.x < high.x && low.y < high.y ? EvenRows(Cropped(picture.image, {low, high})) : std::nullopt;
    // Just a middle of one flat colour is told, as two equal stops, so their height of 0 does not
    // matter.
    if (middle && glm::distance(Straight(middle->first), Straight(middle->second)) < 1.5f / 255) {
      layout.gradient = {{0, Straight(middle->first)}, {0, Straight(middle->first)}};
    }
  }
  return picture;
}

}  // namespace bake
