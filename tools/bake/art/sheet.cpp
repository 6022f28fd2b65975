/*
 * Composes images and text on one cairo image, which each method reaches through a short-lived
 * Canvas of its own.
 */
#include "bake/art/sheet.h"

#include "bake/art/canvas.h"
#include "bake/art/lettering.h"

namespace bake {

Sheet::Sheet(int width, int height, glm::vec4 background) : m_image(width, height) {
  Canvas canvas(m_image);
  canvas.SetColor(background);
  cairo_paint(canvas);
}

void Sheet::Draw(const Image& image, const glm::mat3& place, glm::vec4 tint) {
  // Such a matrix has no inverse, which cairo needs to find the source of a pixel.
  if (glm::determinant(place) == 0) return;
  Image tinted = image;
  if (tint != glm::vec4(1)) {
    // Pixels hold blue in the lowest byte and colours already multiplied by alpha, so alpha scales
    // every channel: a tint of (1, 0, 0, 0.5) gives (0, 0, 0.5, 0.5).
    const glm::vec4 factors = glm::clamp(glm::vec4(tint.b, tint.g, tint.r, 1) * tint.a, 0.0f, 1.0f);
    for (std::uint32_t& pixel : tinted.pixels) {
      pixel = glm::packUnorm4x8(glm::unpackUnorm4x8(pixel) * factors);
    }
  }
  const Canvas source(tinted);
  Canvas canvas(m_image);
  canvas.SetTransform(place);
  cairo_set_source_surface(canvas, cairo_get_target(source), 0, 0);
  cairo_paint(canvas);
}

void Sheet::Label(std::string_view text, glm::vec2 baseline, float size) {
  Canvas canvas(m_image);
  canvas.SetColor(INK);
  canvas.Fill(Lettering(text, baseline, size));
}

void Sheet::SavePng(const std::filesystem::path& file) {
  const Canvas canvas(m_image);
  if (cairo_surface_write_to_png(cairo_get_target(canvas), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace bake
