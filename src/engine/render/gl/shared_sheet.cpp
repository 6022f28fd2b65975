#include "engine/render/gl/shared_sheet.h"

#include <GLES3/gl3.h>
#include <stb_rect_pack.h>

#include "engine/base/memory.h"

namespace engine {
namespace {

constexpr int SIDE = 2048;
constexpr int LARGEST_PAGE_AREA = SIDE * SIDE / 4;
/// A longer page is one picture from edge to edge, without a border.
constexpr int LONGEST_PAGE_SIDE = SIDE - 16;
/// While more of the sheet than this is on the screen, starting afresh would only fill it again.
constexpr float BUSY_SHARE = 0.4f;
/// Making the sheet is slow, and saves nothing on a screen as simple as the splash.
constexpr std::size_t FEW_PAGES = 4;
/// A copy of a page this size or larger leaves enough of its pixels' pages in the heap to give back.
constexpr std::size_t LARGE_COPY_BYTES = 256 << 10;

}  // namespace

/// Knows which parts of the sheet are free.
struct SharedSheet::Packer {
  Packer() { stbrp_init_target(&context, SIDE, SIDE, nodes.data(), SIDE); }

  stbrp_context context{};
  std::array<stbrp_node, SIDE> nodes{};
};

SharedSheet::SharedSheet() : Texture(SIDE, SIDE), m_packer(std::make_unique<Packer>()) {}
SharedSheet::~SharedSheet() = default;

SharedSheet& SharedSheet::Instance() {
  static SharedSheet sheet;
  return sheet;
}

bool SharedSheet::CanHold(const Texture& page) {
  return page.HasClearBorder() && page.Width() * page.Height() <= LARGEST_PAGE_AREA &&
         std::max(page.Width(), page.Height()) <= LONGEST_PAGE_SIDE;
}

std::optional<Rect> SharedSheet::Place(const Texture& page, int level) {
  if (!CanHold(page)) return {};
  if (m_firstPages.size() <= FEW_PAGES) m_firstPages.insert(page.Serial());
  if (m_firstPages.size() <= FEW_PAGES) return {};
  const auto [entry, isNew] = m_copies.try_emplace({page.Serial(), level});
  if (isNew) entry->second.area = Add(page, level);
  entry->second.wasDrawn = true;
  return entry->second.area;
}

std::optional<Rect> SharedSheet::Add(const Texture& page, int level) {
  stbrp_rect room{.w = std::max(page.Width() >> level, 1), .h = std::max(page.Height() >> level, 1)};
  if (!stbrp_pack_rects(&m_packer->context, &room, 1)) {
    m_isFull = true;
    return {};
  }
  Bitmap pixels = page.PremultipliedPixels();
  if (pixels.Bytes().size() >= LARGE_COPY_BYTES) Memory::ReturnFreePagesSoon();
  for (int halvings = 0; halvings < level; ++halvings) pixels = pixels.Halved();
  m_uploads.emplace_back(glm::ivec2(room.x, room.y), std::move(pixels));
  return Rect::FromSize(Vec2(room.x, room.y) / Size(), Vec2(room.w, room.h) / Size());
}

void SharedSheet::Tidy() {
  float drawnShare = 0;
  for (auto& [key, copy] : m_copies) {
    if (std::exchange(copy.wasDrawn, false) && copy.area) drawnShare += copy.area->Width() * copy.area->Height();
  }
  if (m_isFull && drawnShare <= BUSY_SHARE) Empty();
}

void SharedSheet::Empty() {
  m_packer = std::make_unique<Packer>();
  m_copies.clear();
  m_uploads.clear();
  m_isFull = false;
}

void SharedSheet::Bind() const {
  BindOrAllocate(GL_RGBA8);
  for (const auto& [corner, pixels] : std::exchange(m_uploads, {})) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.Bytes().data());
  }
}

}  // namespace engine
