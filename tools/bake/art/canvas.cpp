/*
 * Draws filled contours straight into an image's pixels through Cairo. Transform and colour stay
 * set on the context, and Trace and Fill work with whatever is current. A soft shape is painted
 * between BeginLayer and EndLayer, with BlurLayer called once the layer holds what it has to
 * soften; the finished layer then becomes the source for the next paint. Layers nest on a stack of
 * boxes, so each BeginLayer needs its own EndLayer.
 */
#include "bake/art/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {
namespace {

constexpr int CHANNELS = 4;

/// Averages each of `count` values, `step` bytes apart, with its neighbours within `radius`: beyond an end, as zero,
/// or where `goesOn` says so for that end, as the end's value again.
void BoxBlur(unsigned char* values, int count, std::ptrdiff_t step, int radius, std::array<bool, 2> goesOn,
             std::vector<int>& sums) {
  // Running totals give any window's sum by one subtraction, whatever the radius. They also keep
  // the original values, which the loop below overwrites as it goes.
  sums.assign(1, 0);
  for (int i = 0; i < count; ++i) sums.push_back(sums.back() + values[i * step]);
  const int first = goesOn[0] ? values[0] : 0, last = goesOn[1] ? values[(count - 1) * step] : 0;
  for (int i = 0; i < count; ++i) {
    // The places of the window that fall off each end. With 5 values and radius 2, the first value
    // has 2 places before it and 3 inside, which make up the divisor of 5.
    const int before = std::max(radius - i, 0), after = std::max(i + radius + 1 - count, 0);
    const int sum =
        sums[std::min(i + radius + 1, count)] - sums[std::max(i - radius, 0)] + before * first + after * last;
    values[i * step] = static_cast<unsigned char>((sum + radius) / (2 * radius + 1));
  }
}

}  // namespace

Canvas::Canvas(Image& image) {
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          image.width, image.height, image.width * CHANNELS);
  // The context takes its own reference to the surface, so ours can go. The surface only borrows
  // the pixels: the image must outlive the canvas and keep its buffer.
  m_context = cairo_create(surface);
  cairo_surface_destroy(surface);
  cairo_set_line_join(m_context, CAIRO_LINE_JOIN_ROUND);
}

Canvas::~Canvas() { cairo_destroy(m_context); }

void Canvas::SetTransform(const glm::mat3& transform) {
  const glm::mat3& m = transform;
  const cairo_matrix_t matrix{m[0].x, m[0].y, m[1].x, m[1].y, m[2].x, m[2].y};
  cairo_set_matrix(m_context, &matrix);
}

void Canvas::SetColor(Rgba color) { cairo_set_source_rgba(m_context, color.r, color.g, color.b, color.a); }

void Canvas::Trace(const Contours& contours, Point offset) {
  cairo_new_path(m_context);
  for (const Contour& contour : contours) {
    cairo_new_sub_path(m_context);
    for (const Point& point : contour.points) cairo_line_to(m_context, point.x + offset.x, point.y + offset.y);
    cairo_close_path(m_context);
  }
}

void Canvas::Fill(const Contours& area, float margin) {
  Trace(area);
  if (margin > 0) {
    // A stroke lies half on either side of the outline, so twice the margin reaches one margin
    // outwards.
    cairo_set_line_width(m_context, 2 * margin);
    cairo_stroke_preserve(m_context);
  }
  cairo_fill(m_context);
}

void Canvas::BeginLayer(const Box& box) {
  // A clip on whole pixels costs nothing and softens no edge.
  glm::dvec2 min(box.min);
  glm::dvec2 max(box.max);
  cairo_user_to_device(m_context, &min.x, &min.y);
  cairo_user_to_device(m_context, &max.x, &max.y);
  m_layerBoxes.emplace_back(min, max);
  min = glm::floor(min) - 1.0;
  max = glm::ceil(max) + 1.0;
  cairo_matrix_t matrix;
  cairo_get_matrix(m_context, &matrix);
  cairo_save(m_context);
  // The clip is given in pixels, so the transform is set aside for it and put back before the
  // group begins.
  cairo_identity_matrix(m_context);
  cairo_new_path(m_context);
  cairo_rectangle(m_context, min.x, min.y, max.x - min.x, max.y - min.y);
  cairo_clip(m_context);
  cairo_set_matrix(m_context, &matrix);
  cairo_push_group(m_context);
  cairo_set_operator(m_context, CAIRO_OPERATOR_OVER);
}

void Canvas::BlurLayer(float radius, bool isBeyond) {
  constexpr int PASSES = 3;
  glm::dvec2 reach(radius, 0);
  cairo_user_to_device_distance(m_context, &reach.x, &reach.y);
  // Three passes of half the radius come close to a Gaussian blur. For a reach of 10 pixels each
  // pass spreads 5, together 15, which stays within the 20 left free round the shape.
  const int boxRadius = static_cast<int>(std::lround(reach.x / 2));
  cairo_surface_t* layer = cairo_get_group_target(m_context);
  cairo_surface_flush(layer);
  unsigned char* bytes = cairo_image_surface_get_data(layer);
  if (!bytes || boxRadius == 0) return;

  const int width = cairo_image_surface_get_width(layer);
  const int height = cairo_image_surface_get_height(layer);
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(layer);
  // The painter leaves twice the blur's radius round what it blurs.
  cairo_surface_t* picture = cairo_get_target(m_context);
  const int pictureWidth = cairo_image_surface_get_width(picture);
  const double held = m_layerBoxes.back().first.x + 2 * reach.x, heldMax = m_layerBoxes.back().second.x - 2 * reach.x;
  const std::array<bool, 2> goesOnSideways{isBeyond && held < 0, isBeyond && heldMax > pictureWidth};
  const std::array<bool, 2> goesOnUpAndDown{false, false};
  std::vector<int> sums;
  for (int pass = 0; pass < PASSES; ++pass) {
    for (int i = 0; i < height * CHANNELS; ++i)
      BoxBlur(bytes + i / CHANNELS * stride + i % CHANNELS, width, CHANNELS, boxRadius, goesOnSideways, sums);
    for (int i = 0; i < width * CHANNELS; ++i) BoxBlur(bytes + i, height, stride, boxRadius, goesOnUpAndDown, sums);
  }
  cairo_surface_mark_dirty(layer);
}

void Canvas::EndLayer() {
  m_layerBoxes.pop_back();
  cairo_pattern_t* layer = cairo_pop_group(m_context);
  // Undoes the clip from BeginLayer. It has to come before the source is set, or it would bring
  // the old source back.
  cairo_restore(m_context);
  cairo_set_source(m_context, layer);
  cairo_pattern_destroy(layer);
}

}  // namespace bake
