/*
 * Turns image files and atlas pictures into RGBA pixels, edits them and writes them out as PNG.
 * The image library puts the top row first while these pixels start at the bottom, so Decode and
 * EncodePng both go through UpsideDown. Offset gives byte positions and also byte lengths:
 * Offset(0, 1) is one row and Offset(0, height) the whole buffer.
 */
#include "engine/render/bitmap.h"

#include <cstring>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/assets/assets.h"
#include "engine/assets/atlas.h"
#include "engine/assets/large_buffer.h"

namespace engine {
namespace {

constexpr int FULL = 255;
// Alpha's place within a pixel, and so also the number of colour channels before it, where the
// premultiplying loops stop.
constexpr int ALPHA = 3;

bool IsPngOrJpeg(std::string_view file) { return file.starts_with("\x89PNG") || file.starts_with("\xff\xd8"); }

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_bytes(LargeBuffer<std::vector<std::uint8_t>>(Offset(0, m_height))) {
  if (fill == CLEAR) return;
  for (int y = 0; y < m_height; ++y) {
    for (int x = 0; x < m_width; ++x) SetPixel(x, y, fill);
  }
}

Bitmap::Bitmap(int width, int height, std::vector<std::uint8_t> bytes)
    : m_width(width), m_height(height), m_bytes(std::move(bytes)) {
  // The signs need their own test: -2 by -3 multiplies out to the same 24 bytes as 2 by 3.
  if (width < 0 || height < 0 || m_bytes.size() != Offset(0, height)) {
    throw std::invalid_argument("The bytes do not fill the bitmap");
  }
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file, int largestSide) {
  const auto* data = reinterpret_cast<const stbi_uc*>(file.data());
  const int length = static_cast<int>(file.size());
  int width = 0, height = 0;
  if (!IsPngOrJpeg(file) || !stbi_info_from_memory(data, length, &width, &height, nullptr)) return {};
  if (std::max(width, height) > std::min(largestSide, LARGEST_SIDE)) return {};
  // Asking for CHANNELS makes the library expand grey and RGB files to four bytes a pixel, which
  // the copy below counts on.
  stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, nullptr, CHANNELS);
  if (!pixels) return {};
  Bitmap topFirst(width, height);
  std::memcpy(topFirst.m_bytes.data(), pixels, topFirst.m_bytes.size());
  stbi_image_free(pixels);
  return topFirst.UpsideDown();
}

std::optional<Bitmap> Bitmap::OfPicture(std::string_view name) {
  const auto [picture, page] = FindAtlasEntry(name);
  if (!picture) return {};
  const Vec2 pageSize(page->width, page->height);
  // Rounded, because a product such as 63.9999 would otherwise be cut to 63 and shift the crop by
  // a pixel.
  const glm::ivec2 corner = glm::round(picture->uvMin * pageSize);
  const glm::ivec2 size = glm::round((picture->uvMax - picture->uvMin) * pageSize);
  Bitmap pixels = Bitmap(page->width, page->height, DecodeAtlasPage(*page, Assets::Read(page->path)))
                      .Cropped(corner.x, corner.y, size.x, size.y);
  pixels.Unpremultiply();
  return pixels;
}

std::string Bitmap::EncodePng() const {
  std::string file;
  const auto append = [](void* text, void* data, int size) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
  };
  // The flipped copy lives until this call returns, so its pointer stays valid; a stride of 0
  // means rows without gaps.
  stbi_write_png_to_func(append, &file, m_width, m_height, CHANNELS, UpsideDown().m_bytes.data(), 0);
  return file;
}

Color Bitmap::Pixel(int x, int y) const {
  // With no pixels there is no edge to clamp to.
  if (m_bytes.empty()) return CLEAR;
  const std::uint8_t* pixel = &m_bytes[Offset(std::clamp(x, 0, m_width - 1), std::clamp(y, 0, m_height - 1))];
  const Vec4 channels = Vec4(pixel[0], pixel[1], pixel[2], pixel[ALPHA]) / float(FULL);
  return {channels.r, channels.g, channels.b, channels.a};
}

void Bitmap::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  std::uint8_t* byte = &m_bytes[Offset(x, y)];
  // Clamped first, as a channel of 1.2 would become 306 and wrap to 50 in a byte.
  for (const float channel : {color.r, color.g, color.b, color.a}) *byte++ = std::lround(Clamp01(channel) * FULL);
}

// Copies only the overlap, row by row. With x = -2 and width = 5 on a wider bitmap, columns 0 to 2
// land in columns 2 to 4 of the part.
Bitmap Bitmap::Cropped(int x, int y, int width, int height) const {
  Bitmap part(width, height);
  const int left = std::max(x, 0);
  const int right = std::min(x + width, m_width);
  if (right <= left) return part;
  for (int row = std::max(y, 0); row < std::min(y + height, m_height); ++row) {
    std::memcpy(&part.m_bytes[part.Offset(left - x, row - y)], &m_bytes[Offset(left, row)], Offset(right - left, 0));
  }
  return part;
}

Bitmap Bitmap::UpsideDown() const {
  Bitmap turned(m_width, m_height);
  for (int row = 0; row < m_height; ++row) {
    std::copy_n(m_bytes.data() + Offset(0, row), Offset(0, 1), turned.m_bytes.data() + Offset(0, m_height - 1 - row));
  }
  return turned;
}

void Bitmap::MakeOpaque() {
  for (std::size_t at = ALPHA; at < m_bytes.size(); at += CHANNELS) m_bytes[at] = FULL;
}

void Bitmap::Premultiply() {
  for (std::size_t at = 0; at < m_bytes.size(); at += CHANNELS) {
    for (int channel = 0; channel < ALPHA; ++channel) {
      // Adding half the divisor rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
      m_bytes[at + channel] = (m_bytes[at + channel] * m_bytes[at + ALPHA] + FULL / 2) / FULL;
    }
  }
}

void Bitmap::Unpremultiply() {
  for (std::size_t at = 0; at < m_bytes.size(); at += CHANNELS) {
    const int alpha = m_bytes[at + ALPHA];
    // Alpha 0 would divide by zero and its colour is lost anyway; full alpha changes nothing.
    if (alpha == 0 || alpha == FULL) continue;
    for (int channel = 0; channel < ALPHA; ++channel) {
      // Rounding loses a little on the way back: 100 at alpha 128 gives 199, not 200. A colour
      // above its alpha would pass 255, so it is capped.
      m_bytes[at + channel] = std::min((m_bytes[at + channel] * FULL + alpha / 2) / alpha, FULL);
    }
  }
}

Bitmap Bitmap::Halved() const {
  // A side of 1 stays 1, so 5 by 1 becomes 2 by 1. The constructor throws if the halved bytes do
  // not match these sizes.
  return {std::max(m_width / 2, 1), std::max(m_height / 2, 1), HalvedPixels(m_bytes, m_width, m_height)};
}

}  // namespace engine
