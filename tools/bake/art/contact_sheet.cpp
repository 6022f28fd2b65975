/*
 * Paints the named drawings in parallel and sets them out in a grid on one PNG, each with a label
 * below. WriteContactSheet gathers the drawings, paints each into a slot of its own, joins the
 * slots in order, shuffles them if asked and hands them to LayOut. The grid is worked out twice:
 * from the number of drawings, to choose a size to paint at, and then from the number of pictures,
 * which variants or parts can make larger.
 */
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
    // For 20 pictures and no sizes given, the root of 28 is 5.3, so 6 columns; the cell is then
    // 1600 / 6 = 266 pixels. A cell wider than the sheet gives 0 columns here, which the clamp
    // raises to 1.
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
  // Tries the deepest folder first, so the longest shared one is cut. Beside "babies/lion/head",
  // "babies/zebra/head" fails on "babies/zebra/" and becomes "zebra/head" on "babies/".
  for (std::size_t slash = name.rfind('/'); slash != std::string::npos; slash = name.rfind('/', slash - 1)) {
    const std::string folder = name.substr(0, slash + 1);
    if (std::ranges::all_of(pictures, [&](auto& p) { return p.layout.name.starts_with(folder); }))
      return name.substr(slash + 1);
  }
  return name;
}

/// How much each picture is shrunk to fit its cell.
std::vector<float> Scales(const std::vector<PaintedPicture>& pictures, int room, bool sameScale) {
  std::vector<float> scales;
  float pixelsPerUnit = std::numeric_limits<float>::max();
  for (const auto& [layout, image, repeats] : pictures) {
    scales.push_back(
        std::min(1.0f, static_cast<float>(room) / static_cast<float>(std::max(image.width, image.height))));
    pixelsPerUnit = std::min(pixelsPerUnit, scales.back() * layout.pixelsPerUnit);
  }
  // By now `pixelsPerUnit` is the lowest that any picture has once shrunk, so bringing all to it
  // enlarges none beyond its cell. Two pictures at 2 and 4 pixels per unit, both halved to fit,
  // show 1 and 2; the second goes down to 0.25 to show 1 as well.
  for (std::size_t i = 0; sameScale && i < pictures.size(); ++i)
    scales[i] = pixelsPerUnit / pictures[i].layout.pixelsPerUnit;
  return scales;
}

void LayOut(const std::vector<PaintedPicture>& pictures, const ContactSheetOptions& options) {
  const std::optional<Rgba> background = options.background.empty() ? Sheet::PAPER : ParseHexColor(options.background);
  if (!background) throw std::runtime_error("the background is a colour such as #88d961");
  const Grid grid(options, pictures.size());
  const std::vector<float> scales = Scales(pictures, grid.Room() + MARGIN, options.sameScale);
  const auto sizeOf = [&](int i) { return Point(pictures[i].image.width, pictures[i].image.height) * scales[i]; };
  const int count = static_cast<int>(pictures.size());
  float tallest = 0;
  for (int i = 0; i < count; ++i) tallest = std::max(tallest, sizeOf(i).y);
  // Rows are as high as the tallest picture needs, not square, so a sheet of flat pictures wastes
  // no space.
  const Point cell(grid.cell, std::ceil(tallest) + MARGIN);
  const Point pitch = cell + Point(0, LABEL_HEIGHT);
  const int rows = (count + grid.columns - 1) / grid.columns;
  Sheet sheet(grid.columns * grid.cell, rows * static_cast<int>(pitch.y), *background);

  for (int i = 0; i < count; ++i) {
    const Point corner = Point(i % grid.columns, i / grid.columns) * pitch;
    // Whole pixels keep a picture that isn't shrunk from being resampled and blurred.
    const glm::mat3 place = Translation(glm::round(corner + (cell - sizeOf(i)) / 2.0f)) * Scaling(Point(scales[i]));
    sheet.Draw(pictures[i].image, place, options.silhouette ? Rgba(0, 0, 0, 1) : Rgba(1));
    // Without names, the numbers are those that Shuffle writes to its list, as both count the same
    // order from 1.
    sheet.Label(options.labels ? ShortName(pictures[i].layout.name, pictures) : std::to_string(i + 1),
                corner + Point(pitch.x / 2, pitch.y - MARGIN));
  }
  sheet.SavePng(options.file);
}

// Takes the path by value because replace_extension changes it in place. The list lands beside the
// sheet, and is the only record of the order.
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
  // Sized beforehand, so that each task writes only its own element and needs no lock. A drawing
  // that fails leaves its element empty.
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
