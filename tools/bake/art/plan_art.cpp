/*
 * Plans the baking of drawings into atlases in two stages, so that an unchanged drawing need not
 * be painted again when its atlas is packed. A paint job turns one drawing into cached files
 * through Store, and the pack job of its atlas reads them back through Restore and hands the
 * pictures to PackAtlases.
 */
#include "bake/art/plan_art.h"

#include <cstring>

#include "bake/art/art_library.h"
#include "bake/art/packer.h"

namespace bake {
namespace {

/// No picture has an empty name.
constexpr const char* INDEX = "";

/// A drawing is cached as an atlas with a page for each picture.
Files Store(const std::vector<PaintedPicture>& pictures) {
  Files files;
  engine::Atlas atlas;
  for (const auto& [layout, image, repeats] : pictures) {
    atlas.pictures.push_back(layout);
    // The picture's name serves as the page's path, so names must differ within a drawing and a
    // page has the same index as its picture. Restore relies on both.
    atlas.pages.push_back({layout.name, image.width, image.height, repeats});
    files[layout.name] = engine::EncodeAtlasPage(std::as_bytes(std::span(image.pixels)));
  }
  files[INDEX] = engine::EncodeAtlas(atlas);
  return files;
}

std::vector<PaintedPicture> Restore(const std::vector<Files>& drawings) {
  std::vector<PaintedPicture> pictures;
  for (const Files& files : drawings) {
    const engine::Atlas atlas = engine::DecodeAtlas(files.at(INDEX));
    for (std::size_t i = 0; i < atlas.pages.size(); ++i) {
      const engine::AtlasPage& page = atlas.pages[i];
      const std::vector<std::uint8_t> bytes = engine::DecodeAtlasPage(page, files.at(page.path));
      pictures.push_back({atlas.pictures[i], Image(page.width, page.height), page.repeats});
      // Pixels are cached in the image's own layout, so they are copied back as they are.
      std::memcpy(pictures.back().image.pixels.data(), bytes.data(), bytes.size());
    }
  }
  return pictures;
}

/// A variant's picture is looked for under its own name, so it goes with its drawing only if that has a folder's atlas.
Files PackAtlases(const std::string& atlas, std::vector<PaintedPicture> pictures) {
  std::map<std::string, std::vector<PaintedPicture>> atlases;
  for (PaintedPicture& picture : pictures) {
    const std::string& name = picture.layout.name;
    // The search starts past the atlas's name, so slashes inside that are passed over. For atlas
    // "birds/small", "birds/small/robin" goes to "birds/small". For atlas "robin", a picture
    // "robin2" has no slash and gets an atlas of its own.
    atlases[name.substr(0, name.find('/', atlas.size()))].push_back(std::move(picture));
  }
  Files files;
  for (auto& [name, members] : atlases) files.merge(PackAtlas(name, std::move(members)));
  return files;
}

}  // namespace

void PlanArt(Plan& plan) {
  const ArtLibrary library(plan.Assets());
  // Goes into the paint and the pack jobs alike, so a change to the art code or to the encoding of
  // an empty atlas renews both.
  const Digest code = plan.CodeDigest("tools/bake/art").Add(engine::EncodeAtlas({}));
  std::map<std::string, std::vector<Job>> drawingsByAtlas;
  for (const std::string& drawing : library.Drawings("")) {
    drawingsByAtlas[library.AtlasOf(drawing)].push_back({"paint " + drawing, library.DigestOf(drawing).Add(code),
                                                         [=](auto&) { return Store(library.Paint(drawing)); }});
  }
  for (auto& [atlas, drawings] : drawingsByAtlas) {
    plan.Add({"pack " + atlas, code, [name = atlas](auto& painted) { return PackAtlases(name, Restore(painted)); },
              std::move(drawings)});
  }
}

}  // namespace bake
