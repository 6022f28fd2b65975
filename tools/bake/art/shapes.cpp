/*
 * Turns one shape element into the area it covers, along with a thickness for shading. ReadShape
 * gets outlines by tag from ReadContours, runs each through WithEffects in a fixed order, and then
 * either fills them or lays a tube along them. A tube attribute or a positive stroke width chooses
 * the tube.
 */
#include "bake/art/shapes.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "bake/art/contour_effects.h"
#include "bake/art/lettering.h"
#include "bake/art/svg_syntax.h"

namespace bake {
namespace {

constexpr std::size_t MAX_NUMBERS = 4096;

Point ReadPoint(const Element& element, const char* x, const char* y) { return {element.Number(x), element.Number(y)}; }

// A radius given alone serves for both axes, and each is held to half the size: a 10 by 4 rect
// with rx 3 gets radii 3 and 2.
Contours ReadRect(const Element& element) {
  const Point min = ReadPoint(element, "x", "y");
  const Point size(element.Required("width").Amount(), element.Required("height").Amount());
  const Point max = min + size;
  const float rx = element.Amount("rx", element.Amount("ry"));
  const Point radii = glm::min(Point(rx, element.Amount("ry", rx)), size / 2.0f);
  if (radii.x == 0 || radii.y == 0) return {{{min, {max.x, min.y}, max, {min.x, max.y}}, true}};

  const std::vector<Point> ellipse = Ellipse({}, radii).points;
  const std::size_t quarter = ellipse.size() / 4;
  const Point near = min + radii;
  const Point far = max - radii;
  Contour contour{.closed = true};
  std::size_t start = 0;
  // Each corner takes a quarter of the ellipse with both its ends. With 32 points the corners take
  // 0 to 8, 8 to 16, 16 to 24 and 24 to 32, where 32 wraps to 0. The centres have to follow the
  // ellipse's own order.
  for (const Point& center : {Point(far.x, near.y), far, Point(near.x, far.y), near}) {
    for (std::size_t i = 0; i <= quarter; ++i) contour.points.push_back(center + ellipse[(start + i) % ellipse.size()]);
    start += quarter;
  }
  return {contour};
}

Contours ReadPoints(const Element& element) {
  const Attribute& attribute = element.Required("points");
  const std::vector<float> numbers = attribute.Numbers(4, MAX_NUMBERS);
  if (numbers.size() % 2 != 0) attribute.Fail("an x has no y");
  Contour contour{.closed = element.tag == "polygon"};
  for (std::size_t i = 0; i < numbers.size(); i += 2) contour.points.emplace_back(numbers[i], numbers[i + 1]);
  return {contour};
}

// Outer and inner corners alternate, starting straight up at the outer radius. With n 5 there are
// 10 corners, 36 degrees apart; an n below 2 counts as 2.
Contours ReadStar(const Element& element) {
  const float outer = element.Required("r").Amount();
  const float inner = element.Amount("inner", outer / 2);
  const int corners = 2 * std::max(2, static_cast<int>(element.Amount("n", 5)));
  Contour contour{.closed = true};
  for (int i = 0; i < corners; ++i) {
    const glm::mat2 turn(Rotation(360.0f * static_cast<float>(i) / static_cast<float>(corners)));
    contour.points.push_back(ReadPoint(element, "cx", "cy") + turn * Point(0, i % 2 == 0 ? -outer : -inner));
  }
  return {contour};
}

Contours ReadContours(const Element& element) {
  const std::string& tag = element.tag;
  const Point center = ReadPoint(element, "cx", "cy");
  // The attributes choose a glint's form: d makes it a path, else r a circle, else it needs rx and
  // ry.
  if (tag == "path" || (tag == "glint" && element.Find("d"))) return element.Required("d").Parse(ParsePath);
  if (tag == "circle" || (tag == "glint" && element.Find("r")))
    return {Ellipse(center, Point(element.Required("r").Amount()))};
  if (tag == "ellipse" || tag == "shadow" || tag == "glint") {
    return {Ellipse(center, {element.Required("rx").Amount(), element.Required("ry").Amount()})};
  }
  if (tag == "rect") return ReadRect(element);
  if (tag == "polygon" || tag == "polyline") return ReadPoints(element);
  if (tag == "line") return {{{ReadPoint(element, "x1", "y1"), ReadPoint(element, "x2", "y2")}}};
  if (tag == "star") return ReadStar(element);
  if (tag == "text") return Lettering(element.text, ReadPoint(element, "x", "y"), element.Required("size").Amount());
  element.Fail(fmt::format("<{}> does not belong here", tag));
}

Contour WithEffects(const Element& element, Contour contour) {
  constexpr float PUFF_HEIGHT = 0.3f;
  if (element.Flag("smooth")) contour = Smoothed(contour);
  if (const Attribute* puff = element.Find("puff")) {
    const std::vector<float> numbers = puff->Numbers(1, 2);
    if (numbers[0] >= 1) contour = Puffed(contour, numbers[0], numbers.size() == 2 ? numbers[1] : PUFF_HEIGHT);
  }
  if (const float reach = element.Amount("round"); reach > 0) contour = Rounded(contour, reach);
  return contour;
}

// Twice the area over the perimeter gives the radius of a disc and nearly the width of a long
// strip: 100 by 4 gives 800 / 208, about 3.8. Contours that run the other way round subtract area
// but still add perimeter.
float ThicknessOf(const Contours& area) {
  float size = 0;
  float perimeter = 0;
  for (const Contour& contour : area) {
    size += SignedArea(contour.points);
    Point from = contour.points.back();
    for (const Point& to : contour.points) perimeter += glm::distance(std::exchange(from, to), to);
  }
  return perimeter > 0 ? 2 * size / perimeter : 0;
}

}  // namespace

void Shape::Add(const Shape& other) {
  area.insert(area.end(), other.area.begin(), other.area.end());
  thickness = std::max(thickness, other.thickness);
}

Shape ReadShape(const Element& element, float strokeWidth) {
  std::vector<float> widths;
  if (strokeWidth > 0) widths = {strokeWidth};
  if (const Attribute* tube = element.Find("tube")) widths = tube->Numbers(1, MAX_NUMBERS);

  Contours contours = ReadContours(element);
  for (Contour& contour : contours) {
    // Without widths the shape is filled, so open contours are closed before the effects see them.
    contour.closed |= widths.empty();
    contour = WithEffects(element, std::move(contour));
  }

  Shape shape;
  // Half of the added width falls on each side of a line, so a grow of 3 widens it by 6.
  const float growth = 2 * element.Amount("grow");
  if (widths.empty()) {
    shape.area = element.tag == "text" ? contours : AsArea(contours);
    shape.thickness = ThicknessOf(shape.area) + growth;
    if (growth == 0) return shape;
    // A filled shape grows by a tube along its outline, added to the area already there.
    widths = {0};
  }
  for (float& width : widths) width += growth;
  for (const Contour& contour : contours) shape.Add({Tube(contour, widths), std::ranges::max(widths)});
  return shape;
}

}  // namespace bake
