/*
 * Resolves picture names to a place in an atlas and the texture of its page. Pictures on one page
 * share a single Texture through a table of weak pointers, so the page's texture goes when its
 * last holder does. Measures are read from the place alone, without touching pixels. Repeating
 * makes a separate texture for a picture cut out of an atlas, because wrapping works on a whole
 * texture.
 */
#include "engine/render/picture.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/atlas.h"
#include "engine/assets/atlas_page_reader.h"
#include "engine/render/gl/shared_sheet.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Weak pointers, so that the table itself keeps no texture alive. An expired entry stays and is
// filled again by TextureOf.
std::map<const AtlasPage*, std::weak_ptr<Texture>>& PageTextures() {
  static std::map<const AtlasPage*, std::weak_ptr<Texture>> textures;
  return textures;
}

std::shared_ptr<Texture> TextureOf(const AtlasPage& page) {
  std::weak_ptr<Texture>& known = PageTextures()[&page];
  std::shared_ptr<Texture> texture = known.lock();
  if (texture) return texture;
  const auto opener = [](const std::string& path) -> std::function<Texture::RowReader()> {
    if (path.empty()) return nullptr;
    // Holds a reference to the page's own path string, so the page must outlive the texture made
    // from it.
    return [&path] {
      // Copies of the RowReader share this one reader and whatever state it keeps between calls.
      auto reader = std::make_shared<AtlasPageReader>(Assets::Read(path));
      return Texture::RowReader([reader](std::span<std::uint8_t> rows) { reader->Read(rows); });
    };
  };
  texture = std::make_shared<Texture>(page.width, page.height, opener(page.path),
                                      page.repeats ? Texture::Wrap::Repeat : Texture::Wrap::ClearBorder,
                                      opener(page.smallestPath));
  known = texture;
  return texture;
}

/// A picture that is the whole of its texture.
std::shared_ptr<AtlasPicture> WholePlace(const Rect& frame, float pixelsPerUnit) {
  return std::make_shared<AtlasPicture>(
      AtlasPicture{.pixelsPerUnit = pixelsPerUnit,
                   .frameMin = frame.min,
                   .frameMax = frame.max,
                   .trimMin = frame.min,
                   .trimMax = frame.max,
                   .uvMin = Vec2(0),
                   .uvMax = Vec2(1),
                   .outline = {frame.min, {frame.max.x, frame.min.y}, frame.max, {frame.min.x, frame.max.y}}});
}

// Rounding first matters because the conversion to integers truncates: 63.9999 must become 64, not
// 63.
glm::ivec2 Rounded(Vec2 pixels) { return glm::round(pixels); }

}  // namespace

Picture::Picture(std::shared_ptr<Texture> texture, float pixelsPerUnit) : m_texture(std::move(texture)) {
  if (!m_texture) return;
  // A texture of 200 by 100 pixels at 100 per unit gives a half of (1, 0.5), so the frame runs
  // from (-1, -0.5) to (1, 0.5) with the pivot in the middle.
  const Vec2 half = m_texture->Size() / pixelsPerUnit / 2.0f;
  m_place = WholePlace({-half, half}, pixelsPerUnit);
}

Picture Picture::Find(std::string_view name) {
  Picture found;
  if (const AtlasEntry entry = FindAtlasEntry(name)) {
    // The index outlives every picture, so this pointer owns nothing.
    found.m_place = std::shared_ptr<const AtlasPicture>(std::shared_ptr<void>(), entry.picture);
    found.m_texture = TextureOf(*entry.page);
  }
  return found;
}

void Picture::UploadHeldPages() {
  for (const auto& [page, known] : PageTextures()) {
    // An expired entry locks to null and is skipped; a live one is held for the length of the
    // upload.
    const std::shared_ptr<Texture> texture = known.lock();
    // A small page is copied onto the shared sheet when drawn, which costs little.
    if (texture && !SharedSheet::CanHold(*texture)) texture->Upload();
  }
}

// A null node means no picture, but a name that is not found is an error.
Picture Picture::FromNode(const Node& node) {
  if (node.IsNull()) return {};
  Picture found = Find(node.Text());
  if (!found) node.Fail("unknown picture '" + node.Text() + "'");
  return found;
}

const AtlasPicture& Picture::Place() const {
  // Stands in for the place of an empty picture, so the accessors below need no null check. It is
  // static because they return references into it.
  static const AtlasPicture nowhere;
  return m_place ? *m_place : nowhere;
}

const std::string& Picture::Name() const { return Place().name; }
Rect Picture::Frame() const { return {Place().frameMin, Place().frameMax}; }
float Picture::PixelsPerUnit() const { return Place().pixelsPerUnit; }
Vec4 Picture::Borders() const { return Place().borders; }
Rect Picture::Trimmed() const { return {Place().trimMin, Place().trimMax}; }
// The span points into the place's own storage, so for a picture of a whole texture it must not
// outlive the last Picture that shares the place.
std::span<const Vec2> Picture::Outline() const { return Place().outline; }
Vec2 Picture::UvAt(Vec2 position) const { return Place().UvAt(position); }
std::span<const AtlasStop> Picture::Gradient() const { return Place().gradient; }

Vec2 Picture::OpaqueRows() const { return Place().opaqueRows; }

std::span<const Vec4> Picture::OpaqueAreas() const { return Place().opaqueAreas; }

// The pivot is the origin of the frame's coordinates: a frame from -1 to 3 across has it at 1 / 4
// = 0.25. A frame without area would divide by zero and gets the middle.
Vec2 Picture::Pivot() const {
  const Vec2 size = Size();
  return size.x > 0 && size.y > 0 ? -Frame().min / size : Vec2(0.5f);
}

Picture Picture::Repeating() const {
  // WholePlace sets no name, so pictures of a whole texture return here. So do empty ones, before
  // m_texture is read.
  if (Name().empty() || m_texture->Repeats()) return *this;

  // Only named pictures get this far, and their places belong to the index, so the address is a
  // lasting key.
  static std::map<const AtlasPicture*, std::weak_ptr<Texture>> copies;
  Picture repeating;
  // Each call makes a new place, and == compares places, so two results for one picture share a
  // texture yet compare unequal.
  repeating.m_place = WholePlace(Frame(), PixelsPerUnit());
  repeating.m_texture = copies[m_place.get()].lock();
  if (repeating.m_texture) return repeating;

  const glm::ivec2 size = glm::max(Rounded(PixelSize()), 1);
  // Capturing the picture by value keeps its atlas texture alive for as long as the loader exists.
  const auto load = [source = *this, size] {
    const AtlasPicture& place = source.Place();
    const glm::ivec2 from = Rounded(place.uvMin * source.m_texture->Size());
    const glm::ivec2 trimmed = Rounded(place.uvMax * source.m_texture->Size()) - from;
    // Gives back the empty border that trimming took off. If the trimmed part begins 8 pixels into
    // a frame 64 wide, the second crop starts at -8 and is 64 wide, which puts the pixels at
    // column 8 again. Without it the picture would repeat too closely.
    const glm::ivec2 margin = Rounded((place.trimMin - place.frameMin) * place.pixelsPerUnit);
    Bitmap pixels = source.m_texture->ReadPixels()
                        .Cropped(from.x, from.y, trimmed.x, trimmed.y)
                        .Cropped(-margin.x, -margin.y, size.x, size.y);
    pixels.Premultiply();
    return pixels;
  };
  repeating.m_texture = std::make_shared<Texture>(size.x, size.y, load, Texture::Wrap::Repeat);
  copies[m_place.get()] = repeating.m_texture;
  return repeating;
}

}  // namespace engine
