/*
 * Draws a tree of figures with cairo, where a figure is a body with markings or a group of
 * children. Paint sets the transform for each top child and hands it to PaintFigure, which sizes
 * its layers by Bounds, lays the rim beneath, then paints the body or goes down into the children.
 * What is drawn after BeginLayer is gathered apart, and EndLayer leaves it as the source for the
 * next paint, fill or mask, so the source must not change in between.
 */
#include "bake/art/painter.h"

#include <algorithm>

#include "bake/art/canvas.h"
#include "bake/art/svg_syntax.h"

namespace bake {
namespace {

constexpr float TOP_LIGHT = 0.3f;
/// How far down the shape the light reaches.
constexpr float LIGHT_REACH = 0.6f;
constexpr float SHADE_STRENGTH = 0.2f;
constexpr Point SHADE_DEPTH_PER_THICKNESS{0.115f, 0.125f};
/// Past this thickness the crescent grows no deeper, or walls and panels would look like balls.
constexpr float MAX_SHADED_THICKNESS = 130;
constexpr float BLUR_REACH = 2;

void AddStop(cairo_pattern_t* gradient, float offset, Rgba color) {
  cairo_pattern_add_color_stop_rgba(gradient, offset, color.r, color.g, color.b, color.a);
}

// One colour with light runs from its lightened self at the top to the plain colour at 0.6 of the
// height, and stays plain below. Light 1 leans the top 30% towards sunlight, and light 4 would
// give 120%, so it is held at 100%. Several colours are spread evenly, three of them at 0, 0.5 and
// 1, and `light` is then ignored.
void SetFill(Canvas& canvas, const Body& body, const Box& box) {
  if (body.fill.size() == 1 && body.light == 0) return canvas.SetColor(body.fill[0]);
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, box.min.y, 0, box.max.y);
  if (body.fill.size() == 1) {
    AddStop(gradient, 0, Towards(body.fill[0], SUNLIGHT, std::min(TOP_LIGHT * body.light, 1.0f)));
    AddStop(gradient, LIGHT_REACH, body.fill[0]);
  } else {
    const auto last = static_cast<float>(body.fill.size() - 1);
    for (std::size_t i = 0; i < body.fill.size(); ++i) AddStop(gradient, static_cast<float>(i) / last, body.fill[i]);
  }
  // The context takes its own reference to the pattern, so ours can be dropped at once.
  cairo_set_source(canvas, gradient);
  cairo_pattern_destroy(gradient);
}

// Thins the current layer by the coverage of `area`. The operator is left at OVER, whatever it was
// before.
void Erase(Canvas& canvas, const Contours& area, Point offset = {}) {
  cairo_set_operator(canvas, CAIRO_OPERATOR_DEST_OUT);
  canvas.SetColor(Rgba(1));
  canvas.Trace(area, offset);
  cairo_fill(canvas);
  cairo_set_operator(canvas, CAIRO_OPERATOR_OVER);
}

/// Paints the body's area and `margin` round it, bites included, in one colour.
void PaintOutline(Canvas& canvas, const Body& body, float margin, Rgba color) {
  const Box box = BoundsOf(body.shape.area).Grown(margin);
  if (box.IsEmpty()) return;
  canvas.BeginLayer(box);
  canvas.SetColor({glm::vec3(color), 1});
  canvas.Fill(body.shape.area, margin);
  // The line has to follow the bites too. Clearing a stroke of twice the margin along their edge
  // leaves each bite smaller by `margin`, and that smaller hole is cut from the outline. With a
  // margin of 3, the line reaches 3 into the bite.
  if (!body.bites.empty()) {
    canvas.BeginLayer(box);
    canvas.Fill(body.bites);
    cairo_set_operator(canvas, CAIRO_OPERATOR_CLEAR);
    canvas.Trace(body.bites);
    cairo_set_line_width(canvas, 2 * margin);
    cairo_stroke(canvas);
    canvas.EndLayer();
    cairo_set_operator(canvas, CAIRO_OPERATOR_DEST_OUT);
    cairo_paint(canvas);
  }
  // The line must not show through glass.
  if (body.fill[0].a < 1) Erase(canvas, body.shape.area);
  canvas.EndLayer();
  cairo_paint_with_alpha(canvas, body.fill[0].a < 1 ? 1 : color.a);
}

/// The crescent is the shape less itself shifted up and left.
void PaintShade(Canvas& canvas, const Body& body, const Box& box) {
  // Thickness 100 at shade 1 moves the shape 11.5 left and 12.5 up. From 130 on it stays at 14.95
  // and 16.25.
  const Point shift = -SHADE_DEPTH_PER_THICKNESS * std::min(body.shape.thickness, MAX_SHADED_THICKNESS) * body.shade;
  canvas.BeginLayer(box);
  canvas.SetColor(SHADE);
  cairo_paint(canvas);
  Erase(canvas, body.shape.area, shift);
  // Erasing the shifted area bared the shifted bites as well, so shade is put back there, which
  // gives a bite a crescent on its upper left. Shade outside the shape or inside the true bites is
  // cut away later by PaintBody.
  canvas.SetColor(SHADE);
  canvas.Trace(body.bites, shift);
  cairo_fill(canvas);
  canvas.EndLayer();
  cairo_paint_with_alpha(canvas, SHADE_STRENGTH);
}

// Masks the layer just ended with a gradient made in a square from -1 to 1, which the matrix
// stretches over the box. Down is full at the top and gone at the bottom, the other linear case
// the reverse. Radial ends on the ellipse that touches the box's sides, so the corners stay empty.
void PaintFaded(Canvas& canvas, Fade fade, const Box& box, float opacity) {
  constexpr int STOPS = 8;
  // The matrix divides by `half`, so it must not be 0 for a flat box.
  const Point half = glm::max(box.Size() / 2.0f, Point(1));
  const Point center = box.min + half;
  const double start = fade == Fade::Down ? -1 : 1;
  cairo_pattern_t* mask = fade == Fade::Radial ? cairo_pattern_create_radial(0, 0, 0, 0, 0, 1)
                                               : cairo_pattern_create_linear(0, start, 0, -start);
  const cairo_matrix_t toUnitSquare{1 / half.x, 0, 0, 1 / half.y, -center.x / half.x, -center.y / half.y};
  cairo_pattern_set_matrix(mask, &toUnitSquare);
  // Cairo joins stops by straight lines, so nine of them follow the smooth curve: at offset 0.25
  // the alpha is 0.84 of `opacity`, at 0.5 it is half.
  for (int i = 0; i <= STOPS; ++i) {
    const float offset = static_cast<float>(i) / STOPS;
    AddStop(mask, offset, Rgba(opacity * (1 - glm::smoothstep(0.0f, 1.0f, offset))));
  }
  cairo_mask(canvas, mask);
  cairo_pattern_destroy(mask);
}

}  // namespace

// What is hidden still shows in the picture of its own part.
bool Painter::Skips(const Figure& figure) const { return figure.hidden && !m_part; }

// Layers are made this big, so it must take in what PaintFigure draws. Markings cannot widen a
// body, as they are cut to its area, even when that body belongs to another part. Rim 3 and blur 5
// add 13 on each side.
Box Painter::Bounds(const Figure& figure) const {
  Box box;
  if (Skips(figure)) return box;
  if (figure.body && Owns(figure)) {
    box = BoundsOf(figure.body->shape.area).Grown(figure.body->lineWidth);
  } else {
    for (const Figure& child : figure.children) box = box.United(Bounds(child));
    if (figure.body) box = box.Within(BoundsOf(figure.body->shape.area));
  }
  return box.Grown(figure.rimWidth + BLUR_REACH * figure.blur);
}

void Painter::Paint(const Figure& figure, const Box& window, bool wraps, Image& image) const {
  Canvas canvas(image);
  const glm::mat3 toPixels = Scaling(Point(image.width, image.height) / window.Size()) * Translation(-window.min);
  const int reach = wraps ? 1 : 0;
  // The root gives just its children; its own body, rim and opacity are not painted. When
  // wrapping, a child is drawn at all nine offsets before the next one, so the stacking order also
  // holds across the edges.
  for (const Figure& child : figure.children) {
    for (int row = -reach; row <= reach; ++row) {
      for (int column = -reach; column <= reach; ++column) {
        canvas.SetTransform(Translation(Point(column * image.width, row * image.height)) * toPixels);
        PaintFigure(canvas, child);
      }
    }
  }
}

void Painter::PaintFigure(Canvas& canvas, const Figure& figure) const {
  const Box box = Bounds(figure);
  if (box.IsEmpty()) return;
  // These act on the finished layer, or overlapping children would show through one another.
  const bool needsLayer = figure.opacity < 1 || figure.blur > 0 || figure.fade != Fade::None;
  if (needsLayer) canvas.BeginLayer(box);

  if (figure.rimWidth > 0) {
    canvas.BeginLayer(box);
    PaintRim(canvas, figure, figure.rimWidth);
    // IN swaps the white silhouettes for the rim's colour in one go, so a translucent rim is no
    // denser where they overlap.
    cairo_set_operator(canvas, CAIRO_OPERATOR_IN);
    canvas.SetColor(figure.rimColor);
    cairo_paint(canvas);
    canvas.EndLayer();
    cairo_paint(canvas);
  }
  if (figure.body) {
    PaintBody(canvas, figure);
  } else {
    for (const Figure& child : figure.children) PaintFigure(canvas, child);
  }

  if (!needsLayer) return;
  canvas.BlurLayer(figure.blur, figure.isBlurredBeyond);
  canvas.EndLayer();
  if (figure.fade == Fade::None) {
    cairo_paint_with_alpha(canvas, figure.opacity);
  } else {
    PaintFaded(canvas, figure.fade, box, figure.opacity);
  }
}

// Nested rims add up: a child with rim 3 in a group with rim 2 reaches 5 beyond its line. Markings
// are not visited, as they stay inside their body.
void Painter::PaintRim(Canvas& canvas, const Figure& figure, float width) const {
  if (figure.body) {
    if (Owns(figure)) PaintOutline(canvas, *figure.body, figure.body->lineWidth + width, Rgba(1));
    return;
  }
  for (const Figure& child : figure.children) {
    if (!Skips(child) && child.opacity >= 1) PaintRim(canvas, child, width + child.rimWidth);
  }
}

void Painter::PaintBody(Canvas& canvas, const Figure& figure) const {
  const Body& body = *figure.body;
  const Box box = BoundsOf(body.shape.area);
  const bool owned = Owns(figure);
  // The line is laid beneath the body, which then covers the part inside the edge.
  if (owned && body.lineWidth > 0) PaintOutline(canvas, body, body.lineWidth, body.lineColor);

  // Fill, markings and shade are laid down unclipped and cut out together, which leaves no fringe at the edge.
  canvas.BeginLayer(box);
  if (owned) {
    SetFill(canvas, body, box);
    cairo_paint(canvas);
  }
  for (const Figure& marking : figure.children) PaintFigure(canvas, marking);
  if (owned && body.shade > 0) PaintShade(canvas, body, box);
  Erase(canvas, body.bites);
  canvas.EndLayer();
  canvas.Fill(body.shape.area);
}

}  // namespace bake
