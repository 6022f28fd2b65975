#include "bake/art/packer.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <stb_rect_pack.h>

namespace bake {
namespace {

/// Packing is done in blocks of this many pixels, with one block of padding round each picture.
constexpr int BLOCK = 4;
constexpr int PAGE_BLOCKS = 2048 / BLOCK;
/// A page of this many pixels (2 MiB) or more has its smallest level beside it, since the game first draws a large
/// page at that level, and decoding the whole page to make it takes several milliseconds.
constexpr int SMALLEST_LEVEL_FROM = 1024 * 512;

/// Rectangles in blocks; `id` is the picture's index.
using Rects = std::vector<stbrp_rect>;

bool Pack(Rects& rects, int width) {
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, PAGE_BLOCKS, nodes.data(), width);
  return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 0;
}

glm::ivec2 Extent(const Rects& rects) {
  glm::ivec2 extent(0);
  for (const stbrp_rect& rect : rects) extent = glm::max(extent, glm::ivec2(rect.x + rect.w, rect.y + rect.h));
  return extent;
}

/// Takes one page's worth out of `waiting`, laid out at the width that wastes least.
Rects TakePage(Rects& waiting) {
  constexpr int WIDTH_STEP = 4;
  Pack(waiting, PAGE_BLOCKS);
  const auto rest = std::stable_partition(waiting.begin(), waiting.end(), [](auto& rect) { return rect.was_packed; });
  Rects best(waiting.begin(), rest);
  waiting.erase(waiting.begin(), rest);
  const auto area = [](const Rects& rects) { return Extent(rects).x * Extent(rects).y; };
  Rects trial = best;
  for (int width = PAGE_BLOCKS - WIDTH_STEP; width > 0 && Pack(trial, width); width -= WIDTH_STEP) {
    if (area(trial) < area(best)) best = trial;
  }
  return best;
}

/// Builds an atlas page by page.
class AtlasWriter {
 public:
  AtlasWriter(std::string_view name, std::vector<PaintedPicture> pictures)
      : m_name(name), m_pictures(std::move(pictures)) {}

  Files Write() {
    Rects waiting;
    for (int i = 0; i < std::ssize(m_pictures); ++i) {
      const Image& image = m_pictures[i].image;
      const glm::ivec2 blocks = (glm::ivec2(image.width, image.height) + BLOCK - 1) / BLOCK + 2;
      if (m_pictures[i].repeats || std::max(blocks.x, blocks.y) > PAGE_BLOCKS) {
        BeginPage({image.width, image.height}, m_pictures[i].repeats);
        Place(m_pictures[i], {0, 0}, 0);
        EndPage();
      } else {
        stbrp_rect& rect = waiting.emplace_back();
        rect.id = i;
        rect.w = blocks.x;
        rect.h = blocks.y;
      }
    }
    while (!waiting.empty()) {
      const Rects page = TakePage(waiting);
      BeginPage(Extent(page) * BLOCK, false);
      for (const stbrp_rect& rect : page) Place(m_pictures[rect.id], glm::ivec2(rect.x + 1, rect.y + 1) * BLOCK, BLOCK);
      EndPage();
    }
    std::ranges::sort(m_atlas.pictures, {}, &engine::AtlasPicture::name);
    const auto twice = std::ranges::adjacent_find(m_atlas.pictures, {}, &engine::AtlasPicture::name);
    if (twice != m_atlas.pictures.end()) throw std::runtime_error(fmt::format("two drawings give \"{}\"", twice->name));
    m_files[engine::AtlasPath(m_name)] = engine::EncodeAtlas(m_atlas);
    return std::move(m_files);
  }

 private:
  void BeginPage(glm::ivec2 size, bool repeats) {
    m_atlas.pages.push_back(
        {fmt::format("{}.{}", engine::AtlasPath(m_name), m_atlas.pages.size()), size.x, size.y, repeats});
    m_page.assign(static_cast<std::size_t>(size.x) * size.y, {});
  }

  /// The picture's edge is drawn out into the padding, so that one cropped by its frame stays solid to the very edge.
  void Place(const PaintedPicture& picture, glm::ivec2 corner, int padding) {
    const engine::AtlasPage& page = m_atlas.pages.back();
    const Image& image = picture.image;
    for (int y = -padding; y < image.height + padding; ++y) {
      for (int x = -padding; x < image.width + padding; ++x) {
        const std::uint32_t argb =
            image.At(std::clamp(x, 0, image.width - 1), std::clamp(image.height - 1 - y, 0, image.height - 1));
        m_page[static_cast<std::size_t>(corner.y + y) * page.width + corner.x + x] =
            glm::u8vec4(argb >> 16, argb >> 8, argb, argb >> 24);
      }
    }
    engine::AtlasPicture& layout = m_atlas.pictures.emplace_back(picture.layout);
    const glm::vec2 pageSize(page.width, page.height);
    layout.page = static_cast<int>(m_atlas.pages.size()) - 1;
    layout.uvMin = glm::vec2(corner) / pageSize;
    layout.uvMax = glm::vec2(corner.x + image.width, corner.y + image.height) / pageSize;
  }

  void EndPage() {
    engine::AtlasPage& page = m_atlas.pages.back();
    m_files[page.path] = engine::EncodeAtlasPage(std::as_bytes(std::span(m_page)));
    if (page.width * page.height < SMALLEST_LEVEL_FROM) return;
    // So that the game can draw the page before it has decoded the whole of it.
    page.smallestPath = page.path + ".smallest";
    const std::vector<std::uint8_t> smallest = engine::SmallestLevelOf(
        page, {reinterpret_cast<const std::uint8_t*>(m_page.data()), m_page.size() * sizeof(glm::u8vec4)});
    m_files[page.smallestPath] = engine::EncodeAtlasPage(std::as_bytes(std::span(smallest)));
  }

  std::string_view m_name;
  std::vector<PaintedPicture> m_pictures;
  engine::Atlas m_atlas;
  std::vector<glm::u8vec4> m_page;
  Files m_files;
};

}  // namespace

Files PackAtlas(std::string_view name, std::vector<PaintedPicture> pictures) {
  return AtlasWriter(name, std::move(pictures)).Write();
}

}  // namespace bake
