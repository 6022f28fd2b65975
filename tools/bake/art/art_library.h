#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/art/image.h"
#include "bake/driver/digest.h"
#include "bake/driver/sources.h"
#include "engine/assets/atlas.h"

namespace bake {

/// A picture fresh from the painter. `image` covers the trimmed rectangle of `layout`, which has no page yet.
struct PaintedPicture {
  engine::AtlasPicture layout;
  Image image;
  bool repeats = false;
};

/// The drawings under art/, by name: the path without "art/" and ".svg". Safe to share between threads.
/// A bad source throws SourceError.
class ArtLibrary {
 public:
  explicit ArtLibrary(const Sources& sources) : m_sources(sources) {}

  /// The drawings at any depth of a folder ("" for all), or the one of that name. Shared "_" files are left out.
  std::vector<std::string> Drawings(std::string_view folderOrName) const;
  /// Of the drawing's text and all that it draws on.
  Digest DigestOf(std::string_view drawing) const;
  /// The name of the atlas that its pictures go to.
  std::string AtlasOf(std::string_view drawing) const;

  /// The full names of the pictures that a drawing gives ("babies/zebra/head"), found without painting.
  std::vector<std::string> PictureNames(std::string_view drawing) const;
  /// Those pictures, at the drawing's own resolution unless `pixelsPerUnit` is given.
  std::vector<PaintedPicture> Paint(std::string_view drawing, float pixelsPerUnit = 0) const;
  /// The drawing and each of its variants with the parts left in place, scaled to fit a square of `size` pixels.
  std::vector<PaintedPicture> Preview(std::string_view drawing, int size) const;

 private:
  const Sources& m_sources;
};

}  // namespace bake
