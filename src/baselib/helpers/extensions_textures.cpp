/*
 * Fits, scales, cuts and trims textures, handing back new ones rather than changing the source.
 * Scaling goes through Resize, which draws into a render target and reads the result back, while
 * cutting and trimming work on pixels read from the texture. Resized and trimmed textures take
 * over the source's name; a piece cut from an atlas does not.
 */
#include "baselib/helpers/extensions.h"
#include "engine/render/render_texture.h"

namespace baselib {
namespace {

Extensions::TexturePtr NamedAfter(const Texture& source, Bitmap pixels) {
  auto texture = std::make_shared<Texture>(std::move(pixels));
  texture->name = source.name;
  return texture;
}

}  // namespace

Rect Extensions::BestFit(const Texture& tex, float width, float height, float scale, bool isRotate) {
  const float ratio = isRotate ? tex.Size().y / tex.Size().x : tex.Size().x / tex.Size().y;
  // The side that runs out first decides. A 200 x 100 texture has ratio 2; in a 100 x 100 box 1 <
  // 2, so it fills the width at 100 x 50 and starts at (0, 25). A box side of zero or less leaves
  // the choice to the other side.
  const bool fillsWidth = width > 0 && (height <= 0 || width / height < ratio);
  const Vec2 size = (fillsWidth ? Vec2(width, width / ratio) : Vec2(height * ratio, height)) * scale;
  return Rect::FromSize((Vec2(width, height) - size) / 2.0f, size);
}

Extensions::TexturePtr Extensions::Scale(const TexturePtr& src, float scale, const Material& mat) {
  if (scale > 1) Log::Error("Error scale");
  if (scale >= 1 || !src) return src;
  // The conversion drops fractions, so 5 pixels at 0.1 become 0 and Resize throws.
  const glm::ivec2 size = src->Size() * scale;
  return Resize(src, size.x, size.y, mat);
}

Extensions::TexturePtr Extensions::Resize(const TexturePtr& src, int targetX, int targetY, const Material& mat) {
  if (!src) return nullptr;
  if (targetX < 1 || targetY < 1) throw std::invalid_argument("A texture needs at least one pixel");
  RenderTexture target(targetX, targetY);
  const Picture picture(src);
  target.Draw([&](DrawList& list) {
    list.AddPicture(picture, Rect{{0, 0}, target.Size()}, Rect{{0, 0}, {1, 1}}, WHITE, &mat);
  });
  return NamedAfter(*src, target.ReadPixels());
}

Extensions::TexturePtr Extensions::CreateTextureFromAtlas(const Texture& mainTexture, const Rect& rect, int fullWidth,
                                                          int fullHeight) {
  const glm::ivec2 full(fullWidth, fullHeight);
  // Corner and size are clamped separately. With a full width of 100, a rectangle from 90 to 110
  // keeps its 20 columns, and the last ten repeat column 99. One from -10 to 20 keeps its 30
  // columns but starts at 0. The reads are bounded by the sizes passed in, not by the bitmap's
  // own.
  const glm::ivec2 corner = glm::clamp(rect.min, Vec2(0), Vec2(full));
  const glm::ivec2 size = glm::clamp(rect.Size(), Vec2(0), Vec2(full));
  if (size.x == 0 || size.y == 0) return nullptr;

  const Bitmap atlas = mainTexture.ReadPixels();
  Bitmap cut(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      cut.SetPixel(x, y, atlas.Pixel(std::min(corner.x + x, fullWidth - 1), std::min(corner.y + y, fullHeight - 1)));
    }
  }
  return std::make_shared<Texture>(std::move(cut));
}

Extensions::Margins Extensions::GetTrimMaxValue(const Texture& texture) {
  const Bitmap pixels = texture.ReadPixels();
  const int width = pixels.Width();
  const int height = pixels.Height();
  // Starts from the full size, which a wholly transparent texture keeps; TrimCustom then has
  // nothing left and throws. Row 0 counts as the bottom. In a row of 10 pixels, visible ones from
  // 3 to 6 give left 3 and right 3.
  Margins margins{height, height, width, width};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (pixels.Pixel(x, y).a == 0) continue;
      margins = {std::min(margins.up, height - 1 - y), std::min(margins.down, y), std::min(margins.left, x),
                 std::min(margins.right, width - 1 - x)};
    }
  }
  return margins;
}

Extensions::TexturePtr Extensions::TrimCustom(const Texture& src, int up, int down, int left, int right) {
  const Margins measured = GetTrimMaxValue(src);
  const Margins cut{up == MEASURED ? measured.up : up, down == MEASURED ? measured.down : down,
                    left == MEASURED ? measured.left : left, right == MEASURED ? measured.right : right};
  const int width = src.Width() - cut.left - cut.right;
  const int height = src.Height() - cut.up - cut.down;
  if (width < 1 || height < 1) throw std::invalid_argument("Trimming leaves nothing of the texture");
  // The cut starts at the lower left corner, hence left and down as its origin.
  return NamedAfter(src, src.ReadPixels().Cropped(cut.left, cut.down, width, height));
}

std::vector<Extensions::TexturePtr> Extensions::ToTextureArray(const std::vector<std::any>& list) {
  std::vector<TexturePtr> textures;
  for (const std::any& item : list) {
    // The pointer form of any_cast gives null for another type instead of throwing, and the match
    // must be exactly TexturePtr. Each item adds one entry, so positions in the result match those
    // in the list.
    const auto* texture = std::any_cast<TexturePtr>(&item);
    textures.push_back(texture && !dynamic_cast<RenderTexture*>(texture->get()) ? *texture : nullptr);
  }
  return textures;
}

}  // namespace baselib
