/*
 * Takes the first preview of a drawing, which is the one in its own colours, and centres it on a
 * transparent square sheet; a drawing without pictures throws.
 */
#include "bake/art/app_icon.h"

#include <algorithm>
#include <stdexcept>

#include "bake/art/art_library.h"
#include "bake/art/sheet.h"
#include "bake/art/svg_syntax.h"

namespace bake {

void WriteAppIcon(const Sources& sources, std::string_view drawing, int size, const std::filesystem::path& file) {
  const std::vector<PaintedPicture> pictures = ArtLibrary(sources).Preview(drawing, size);
  if (pictures.empty()) throw std::runtime_error("the drawing " + std::string(drawing) + " paints no picture");
  const Image& image = pictures.front().image;
  // Shrinks but never enlarges: at size 256 a 512 x 300 picture gets scale 0.5, becomes 256 x 150
  // and is placed 53 down. Rounding the offset keeps it on whole pixels.
  const float scale =
      std::min(1.0f, static_cast<float>(size) / static_cast<float>(std::max(image.width, image.height)));
  const Point drawn = Point(image.width, image.height) * scale;
  Sheet sheet(size, size, glm::vec4(0));
  sheet.Draw(image, Translation(glm::round((Point(size) - drawn) / 2.0f)) * Scaling(Point(scale)));
  sheet.SavePng(file);
}

}  // namespace bake
