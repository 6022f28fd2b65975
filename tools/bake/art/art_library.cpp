/*
 * Turns drawings into pictures, and answers which drawings exist, which atlas each belongs to and
 * whether their sources changed. A drawing is loaded, built once per set of colours and then cut
 * into parts; Paint and PictureNames share these steps, so their results agree in names and order.
 * Preview skips the cutting and shows each version whole. DigestOf stays apart from all this and
 * works on the raw text.
 */
#include "bake/art/art_library.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/art/drawing.h"
#include "bake/art/figure_builder.h"
#include "bake/art/picture_format.h"

namespace bake {
namespace {

constexpr std::string_view FOLDER = "art/";
constexpr std::string_view EXTENSION = ".svg";

/// A drawing in one set of colours.
struct Version {
  std::string name;
  Figure figure;
};

/// One picture to be taken from a version.
struct Cut {
  std::string name;
  // Empty when the picture shows the whole figure.
  std::optional<std::string> part;
};

std::string PathOf(std::string_view drawing) { return fmt::format("{}{}{}", FOLDER, drawing, EXTENSION); }

// Throws when the drawing does not exist, so callers can use the reference without a check.
const Source& SourceOf(const Sources& sources, std::string_view drawing) {
  const Source* source = sources.Find(PathOf(drawing));
  if (!source) throw std::runtime_error(fmt::format("no drawing \"{}\"", drawing));
  return *source;
}

std::vector<Version> VersionsOf(const Sources& sources, const Drawing& drawing, std::string_view name) {
  FigureBuilder builder(sources);
  // The drawing's own colours come first under the plain name; WriteAppIcon relies on this by
  // taking the front picture. A variant named "Ice" of "egg" follows as "egg_Ice".
  std::vector<Version> versions{{std::string(name), builder.Build(drawing, drawing.palette)}};
  for (const Element& variant : drawing.variants) {
    // Copied anew for each variant, so that colours replaced by one do not carry over to the next.
    Palette palette = drawing.palette;
    for (const auto& [color, attribute] : variant.attributes) palette.own[color] = attribute;
    versions.push_back({fmt::format("{}_{}", name, variant.Required("name").value), builder.Build(drawing, palette)});
  }
  return versions;
}

void CollectParts(const Figure& figure, std::vector<std::string>& parts) {
  // Several figures may share a part name; it is kept once, at its first appearance, with parents
  // ahead of their children. This order becomes the order of the pictures.
  if (!figure.part.empty() && std::ranges::find(parts, figure.part) == parts.end()) parts.push_back(figure.part);
  for (const Figure& child : figure.children) CollectParts(child, parts);
}

std::vector<Cut> CutsOf(const Drawing& drawing, const Version& version) {
  std::vector<std::string> parts;
  CollectParts(version.figure, parts);
  std::vector<Cut> cuts;
  // A drawing "cat" with parts "head" and "tail" gives "cat/head" and "cat/tail", and "cat" before
  // them only if its root is flagged whole. Without parts the whole is the only picture.
  if (parts.empty() || drawing.root.Flag("whole")) cuts.push_back({version.name});
  for (const std::string& part : parts) cuts.push_back({version.name + '/' + part, part});
  return cuts;
}

/// Adds the file and all that it names. The text is searched, not parsed: this runs for every drawing in every bake.
void CollectFiles(const Sources& sources, const Source& source, std::vector<const Source*>& files) {
  // Ends the recursion when drawings name each other in a circle. Files are told apart by address,
  // so the same Source object must be met each time.
  if (std::ranges::find(files, &source) != files.end()) return;
  files.push_back(&source);
  for (const Source* folderFile : FolderFiles(sources, source)) CollectFiles(sources, *folderFile, files);
  const std::string_view text = source.text;
  for (const std::string_view attribute : {"href", "base"}) {
    for (std::size_t at = text.find(attribute); at != std::string_view::npos; at = text.find(attribute, at + 1)) {
      const std::size_t start = text.find_first_of("\"'", at) + 1;
      // For href="wing#left" the name runs from behind the opening quote to the #, giving "wing".
      // A match that leads to no drawing is passed over.
      const std::string_view name = text.substr(start, text.find_first_of("\"'#", start) - start);
      if (const Source* named = FindDrawing(sources, source, name)) CollectFiles(sources, *named, files);
    }
  }
}

}  // namespace

std::vector<std::string> ArtLibrary::Drawings(std::string_view folderOrName) const {
  std::vector<std::string> names;
  if (m_sources.Find(PathOf(folderOrName))) names.emplace_back(folderOrName);
  for (const Source* source : m_sources.Under(fmt::format("{}{}", FOLDER, folderOrName), EXTENSION)) {
    if (IsShared(*source)) continue;
    // Cuts folder and extension off: "art/animals/tiger.svg" has 21 characters, and the 13 from
    // position 4 on are "animals/tiger".
    names.push_back(source->path.substr(FOLDER.size(), source->path.size() - FOLDER.size() - EXTENSION.size()));
  }
  return names;
}

Digest ArtLibrary::DigestOf(std::string_view drawing) const {
  std::vector<const Source*> files;
  CollectFiles(m_sources, SourceOf(m_sources, drawing), files);
  std::string all;
  // The zero characters mark where path and text end; without them, text moving from one file to
  // the next could leave the joined string unchanged.
  for (const Source* file : files) all += file->path + '\0' + file->text + '\0';
  return Digest().Add(all);
}

std::string ArtLibrary::AtlasOf(std::string_view drawing) const {
  bool isAlone = false;
  for (const Source* folderFile : FolderFiles(m_sources, SourceOf(m_sources, drawing))) {
    const Element folder = Element::Parse(*folderFile);
    const Attribute* atlas = folder.Find("atlas");
    if (!atlas) continue;
    if (atlas->value != "each" && atlas->value != "folder") atlas->Fail("is \"each\" or \"folder\"");
    // A later folder file overrides an earlier one, and one without the attribute changes nothing.
    // If none sets it, the drawing shares its folder's atlas.
    isAlone = atlas->value == "each";
  }
  // "animals/tiger" gives "animals" when shared. A name without a slash is returned whole, as
  // rfind then yields npos.
  return std::string(isAlone ? drawing : drawing.substr(0, drawing.rfind('/')));
}

std::vector<std::string> ArtLibrary::PictureNames(std::string_view name) const {
  const Drawing drawing = Drawing::Load(m_sources, SourceOf(m_sources, name));
  std::vector<std::string> names;
  for (const Version& version : VersionsOf(m_sources, drawing, name)) {
    for (const Cut& cut : CutsOf(drawing, version)) names.push_back(cut.name);
  }
  return names;
}

std::vector<PaintedPicture> ArtLibrary::Paint(std::string_view name, float pixelsPerUnit) const {
  const Drawing drawing = Drawing::Load(m_sources, SourceOf(m_sources, name));
  PictureFormat format(drawing.root);
  // Zero or less keeps the resolution that the drawing's root gives the format.
  if (pixelsPerUnit > 0) format.SetPixelsPerUnit(pixelsPerUnit);
  std::vector<PaintedPicture> pictures;
  for (const Version& version : VersionsOf(m_sources, drawing, name)) {
    for (const Cut& cut : CutsOf(drawing, version))
      pictures.push_back(format.Paint(version.figure, cut.part, cut.name));
  }
  return pictures;
}

std::vector<PaintedPicture> ArtLibrary::Preview(std::string_view name, int size) const {
  const Drawing drawing = Drawing::Load(m_sources, SourceOf(m_sources, name));
  PictureFormat format(drawing.root);
  std::vector<PaintedPicture> pictures;
  for (const Version& version : VersionsOf(m_sources, drawing, name)) {
    // Fitted again for each version, since the format is shared by the whole loop.
    format.FitTo(version.figure, size);
    pictures.push_back(format.Paint(version.figure, std::nullopt, version.name));
  }
  return pictures;
}

}  // namespace bake
