#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/node.h"
#include "engine/base/math.h"

namespace engine {

struct AtlasPicture;
struct AtlasStop;
class Texture;

/// A baked picture, such as "houses/zebra", or a whole texture: a small value, written in scenes as its name. Its
/// measures are in units (world or canvas) from its pivot, y up, and cost no decoding. Its atlas is loaded when first
/// drawn and freed with the last Picture of it. An empty picture tests false and measures nothing.
class Picture {
 public:
  Picture() = default;
  /// All of the texture, with the pivot in the middle.
  explicit Picture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);

  /// Empty when there is no such picture.
  static Picture Find(std::string_view name);
  static Picture FromNode(const Node& node);
  /// Puts every large atlas page that some picture holds on the graphics card, at the level that it was last drawn at
  /// (or its smallest), so that none is decoded in the frame that first shows it. Needs the graphics context.
  static void UploadHeldPages();

  explicit operator bool() const { return m_texture != nullptr; }
  bool operator==(const Picture& other) const { return m_place == other.m_place; }

  const std::string& Name() const;
  Rect Frame() const;
  Vec2 Size() const { return Frame().Size(); }
  Vec2 PixelSize() const { return Size() * PixelsPerUnit(); }
  float PixelsPerUnit() const;
  /// Where the pivot lies in the frame, from 0 to 1.
  Vec2 Pivot() const;
  /// Nine-slice borders: left, bottom, right, top.
  Vec4 Borders() const;
  bool IsSliced() const { return Borders() != Vec4(0); }

  /// The part of the frame that has pixels. Only this may be sampled.
  Rect Trimmed() const;
  /// A convex outline round every visible pixel, of at most MAX_OUTLINE points; none for a blank picture.
  std::span<const Vec2> Outline() const;
  static constexpr std::size_t MAX_OUTLINE = 8;
  Vec2 UvAt(Vec2 position) const;
  /// The lowest and the highest row of a picture that is an even gradient from one to the other, or the rows at the
  /// ends of each even stretch of one that changes evenly in stretches, which is drawn without its pixels; for a
  /// nine-slice picture, the colour of its middle, if it is one colour. None for any other.
  std::span<const AtlasStop> Gradient() const;
  /// The bottom and the top of the longest run of rows that are opaque from side to side of the trimmed rectangle,
  /// as the bake found them; empty (x not below y) for none.
  Vec2 OpaqueRows() const;
  /// The largest upright rectangles in which every pixel is opaque, as the bake found them (left, bottom, right, top).
  std::span<const Vec4> OpaqueAreas() const;
  const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }

  /// The same picture on a repeating texture of its own, whose coordinates 0 to 1 span the frame. Keep the result.
  /// A picture of a whole texture stays as it is, and wraps as that texture does.
  Picture Repeating() const;

 private:
  const AtlasPicture& Place() const;

  std::shared_ptr<const AtlasPicture> m_place;
  std::shared_ptr<Texture> m_texture;
};

}  // namespace engine
