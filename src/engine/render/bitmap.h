#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Pixels in memory: RGBA bytes with straight alpha, row 0 at the bottom.
class Bitmap {
 public:
  static constexpr int CHANNELS = 4;
  /// No graphics card takes more, so a file that claims to be larger is not worth the memory.
  static constexpr int LARGEST_SIDE = 16384;
  /// The largest side of a picture that the game keeps in its data folder's caches (promotion pictures, which fill a
  /// screen at most), with room; 64 MiB of pixels. A larger one there is damaged.
  static constexpr int LARGEST_KEPT_SIDE = 4096;

  Bitmap() = default;
  Bitmap(int width, int height, Color fill = CLEAR);
  Bitmap(int width, int height, std::vector<std::uint8_t> bytes);

  /// Reads a PNG or JPEG file's bytes; none when they are neither, or when either side is longer than `largestSide`,
  /// which is found before a pixel is decoded.
  static std::optional<Bitmap> Decode(std::string_view file, int largestSide = LARGEST_SIDE);
  /// The pixels of a packaged picture, trimmed, without touching OpenGL; none when there is no such picture.
  static std::optional<Bitmap> OfPicture(std::string_view name);
  std::string EncodePng() const;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  std::span<std::uint8_t> Bytes() { return m_bytes; }
  std::span<const std::uint8_t> Bytes() const { return m_bytes; }

  /// A position outside reads the nearest edge pixel, and is not written.
  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);

  /// A copy of a rectangle; what lies outside this bitmap is transparent.
  Bitmap Cropped(int x, int y, int width, int height) const;
  Bitmap UpsideDown() const;
  void MakeOpaque();
  void Premultiply();
  void Unpremultiply();
  /// Half as wide and high, for the next mip level.
  Bitmap Halved() const;

 private:
  std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * m_width + x) * CHANNELS; }

  int m_width = 0;
  int m_height = 0;
  std::vector<std::uint8_t> m_bytes;
};

}  // namespace engine
