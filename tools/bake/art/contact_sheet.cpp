#include "bake/art/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <fmt/format.h>

#include "bake/art/art_library.h"
#include "bake/art/palette.h"
#include "bake/art/sheet.h"
#include "bake/art/svg_syntax.h"
#include "bake/driver/disk.h"
#include "bake/driver/parallel.h"

namespace bake {
namespace {

constexpr int SHEET_WIDTH = 1600;
constexpr int LARGEST_CELL = 640;
constexpr int MARGIN = 8;
constexpr int LABEL_HEIGHT = 18;

/// How the cells lie on the sheet.
struct Grid {
  int columns;
  int cell;

  Grid(const ContactSheetOptions& options, std::size_t count) : columns(options.columns), cell(options.cellSize) {
    if (columns == 0) columns = cell > 0 ? SHEET_WIDTH / cell : static_cast<int>(std::ceil(std::sqrt(1.4 * count)));
    columns = std::clamp(columns, 1, std::max(1, static_cast<int>(count)));
    if (cell == 0) cell = std::clamp(SHEET_WIDTH / columns, 4 * MARGIN, LARGEST_CELL);
  }

  int Room() const { return cell - 2 * MARGIN; }
};

std::vector<std::string> DrawingsNamed(const ArtLibrary& library, const std::vector<std::string>& names) {
  std::vector<std::string> drawings;
  for (const std::string& name : names) {
    const std::vector<std::string> found = library.Drawings(name == "." ? "" : name);
    if (found.empty()) throw std::runtime_error(fmt::format("no folder or drawing \"{}\" under art/", name));
    drawings.insert(drawings.end(), found.begin(), found.end());
  }
  return drawings;
}

/// The name without the folders that all the pictures share.
std::string ShortName(const std::string& name, const std::vector<PaintedPicture>& pictures) {
  for (std::size_t slash = name.rfind('/'); slash != std::string::npos; slash = name.rfind('/', slash - 1)) {
    const std::string folder = name.substr(0, slash + 1);
    if (std::ranges::all_of(pictures, [&](auto& p) { return p.layout.name.starts_with(folder); }))
      return name.substr(slash + 1);
  }
  return name;
}

void LayOut(const std::vector<PaintedPicture>& pictures, const ContactSheetOptions& options) {
  const std::optional<Rgba> background = options.background.empty() ? Sheet::PAPER : ParseHexColor(options.background);
  if (!background) throw std::runtime_error("the background is a colour such as #88d961");
  const Grid grid(options, pictures.size());
  const int count = static_cast<int>(pictures.size());
  const Point pitch(grid.cell, grid.cell + LABEL_HEIGHT);
  Sheet sheet(grid.columns * grid.cell, (count + grid.columns - 1) / grid.columns * (grid.cell + LABEL_HEIGHT),
              *background);

  const auto fit = [&](const Image& image) {
    return std::min(1.0f,
                    static_cast<float>(grid.Room() + MARGIN) / static_cast<float>(std::max(image.width, image.height)));
  };
  float sharedScale = std::numeric_limits<float>::max();
  for (const PaintedPicture& p : pictures) sharedScale = std::min(sharedScale, fit(p.image) * p.layout.pixelsPerUnit);

  for (int i = 0; i < count; ++i) {
    const PaintedPicture& picture = pictures[i];
    const float scale = options.sameScale ? sharedScale / picture.layout.pixelsPerUnit : fit(picture.image);
    const Point size = Point(picture.image.width, picture.image.height) * scale;
    const Point corner = Point(i % grid.columns, i / grid.columns) * pitch;
    const Point place = glm::round(corner + (Point(static_cast<float>(grid.cell)) - size) / 2.0f);
    sheet.Draw(picture.image, Translation(place) * Scaling(Point(scale)),
               options.silhouette ? Rgba(0, 0, 0, 1) : Rgba(1));
    sheet.Label(options.labels ? ShortName(picture.layout.name, pictures) : std::to_string(i + 1),
                corner + Point(pitch.x / 2, pitch.y - MARGIN));
  }
  sheet.SavePng(options.file);
}

void Shuffle(std::vector<PaintedPicture>& pictures, std::filesystem::path sheetFile) {
  std::shuffle(pictures.begin(), pictures.end(), std::random_device());
  std::string answers;
  for (std::size_t i = 0; i < pictures.size(); ++i) answers += fmt::format("{} {}\n", i + 1, pictures[i].layout.name);
  ReplaceFile(std::filesystem::absolute(sheetFile.replace_extension(".txt")), answers);
}

}  // namespace

std::set<std::string> WriteContactSheet(const Sources& sources, const ContactSheetOptions& options) {
  const ArtLibrary library(sources);
  const std::vector<std::string> drawings = DrawingsNamed(library, options.names);
  const int room = Grid(options, drawings.size()).Room();
  std::vector<std::vector<PaintedPicture>> painted(drawings.size());
  const std::set<std::string> errors = RunInParallel(drawings.size(), [&](std::size_t i) {
    painted[i] = options.parts ? library.Paint(drawings[i]) : library.Preview(drawings[i], room);
  });

  std::vector<PaintedPicture> pictures;
  for (std::vector<PaintedPicture>& some : painted) std::move(some.begin(), some.end(), std::back_inserter(pictures));
  if (options.shuffle) Shuffle(pictures, options.file);
  if (!pictures.empty()) LayOut(pictures, options);
  return errors;
}

}  // namespace bake
