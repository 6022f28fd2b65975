#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// The mip levels that an atlas page is drawn at: the full size and two halvings, as far as the padding of its
/// pictures allows.
inline constexpr int ATLAS_PAGE_LEVELS = 3;

/// One texture of an atlas.
struct AtlasPage {
  /// The packaged file that holds its pixels, for DecodeAtlasPage.
  std::string path;
  int width = 0;
  int height = 0;
  /// Holds one picture from edge to edge, to be sampled with wrap-around.
  bool repeats = false;
  /// A large page's smallest mip level, as SmallestLevelOf makes it, in a file of its own in the same form: the page
  /// can be drawn from it before the whole has been decoded. Empty for a small page.
  std::string smallestPath;
};

/// The most rows that a picture drawn without its pixels keeps.
inline constexpr std::size_t MOST_GRADIENT_STOPS = 16;

/// The most opaque rectangles that a picture keeps.
inline constexpr std::size_t MOST_OPAQUE_AREAS = 4;

/// A row of a picture and its colour (straight alpha), for a picture drawn without its pixels.
struct AtlasStop {
  /// In units from the pivot, y up: the middle of the row.
  float height = 0;
  glm::vec4 color{};
};

/// Where one picture lies in its atlas. Positions are in units (world or canvas) from the pivot, with y up.
/// Pictures lie 8 pixels apart in cells aligned to 4, so mipmap levels up to 2 do not bleed.
struct AtlasPicture {
  std::string name;
  int page = 0;
  float pixelsPerUnit = 1;
  /// The picture's own rectangle: what a UI image stretches and what gives its size.
  glm::vec2 frameMin{};
  glm::vec2 frameMax{};
  /// The part of the frame that has pixels, and the texture coordinates (v up) of the same two corners.
  /// For a nine-slice or repeating picture it is the whole frame.
  glm::vec2 trimMin{};
  glm::vec2 trimMax{};
  glm::vec2 uvMin{};
  glm::vec2 uvMax{};
  /// Nine-slice borders in units: left, bottom, right, top. All zero for an ordinary picture.
  glm::vec4 borders{};
  /// A convex, counter-clockwise outline of 3 to 8 points round every visible pixel, inside the trimmed rectangle.
  std::vector<glm::vec2> outline;
  /// For a picture whose every row is of one colour, and whose rows change evenly from the lowest to the highest: those
  /// two rows; where they change evenly only in stretches, the rows at the ends of each, from the lowest up. Such a
  /// picture is drawn with the colours alone, which looks the same and costs far less; below its lowest row and above
  /// its highest the texture's edge is repeated, as in sampling. For a nine-slice picture whose middle is of one
  /// colour, as far as sampling reaches, that colour twice, at no height: the middle is drawn with it. Empty for any
  /// other.
  std::vector<AtlasStop> gradient;
  /// The longest run of rows that are each opaque from one side of the trimmed rectangle to the other: the bottom of
  /// its lowest row and the top of its highest, in units; empty (not below the top) for a picture with no such row.
  /// What lies under it there is hidden, apart from the pixel or two at its edges that sampling blends with the rows
  /// beyond.
  glm::vec2 opaqueRows{};
  /// The largest upright rectangles in which every pixel is opaque, each apart from those before it, largest first, at
  /// most MOST_OPAQUE_AREAS: left, bottom, right and top, in units. What a picture drawn over something hides of it.
  std::vector<glm::vec4> opaqueAreas;

  glm::vec2 UvAt(glm::vec2 position) const {
    return uvMin + (position - trimMin) / (trimMax - trimMin) * (uvMax - uvMin);
  }
};

/// The index of the pictures that were baked together: those of one folder, or of one file.
struct Atlas {
  std::vector<AtlasPage> pages;
  /// Sorted by name.
  std::vector<AtlasPicture> pictures;

  const AtlasPicture* Find(std::string_view name) const;
};

/// A picture with the page that it lies on. Both stay valid for the rest of the run.
struct AtlasEntry {
  const AtlasPicture* picture = nullptr;
  const AtlasPage* page = nullptr;

  explicit operator bool() const { return picture != nullptr; }
};

/// Finds a packaged picture ("houses/zebra", "babies/zebra/head"); false if there is none. Reads only the small index
/// of its atlas, once, and no pixels.
AtlasEntry FindAtlasEntry(std::string_view name);

/// The packaged path of the index of the atlas named after a folder or file ("houses", "babies/zebra").
std::string AtlasPath(std::string_view atlasName);

std::string EncodeAtlas(const Atlas& atlas);
/// Throws std::runtime_error on damaged bytes.
Atlas DecodeAtlas(std::string_view bytes);

std::string EncodeAtlasPage(std::span<const std::byte> pixels);
/// The next mip level of RGBA pixels, row 0 at the bottom: half as wide and high, each pixel the rounded mean of four.
/// An odd last row or column is left out, unless it is the only one.
std::vector<std::uint8_t> HalvedPixels(std::span<const std::uint8_t> pixels, int width, int height);
/// The page's smallest level: its pixels halved until ATLAS_PAGE_LEVELS levels are made, or it is a pixel high and
/// wide.
std::vector<std::uint8_t> SmallestLevelOf(const AtlasPage& page, std::span<const std::uint8_t> pixels);
/// Gives the page's RGBA bytes, with premultiplied alpha and the bottom row first, from the bytes of its file.
/// Throws std::runtime_error on damaged bytes.
std::vector<std::uint8_t> DecodeAtlasPage(const AtlasPage& page, std::string_view bytes);

}  // namespace engine
