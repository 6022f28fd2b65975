/*
 * Builds a drawing in layers: the settings of the folders above it, then its chain of bases, then
 * the file itself, each laid over what came before. Loading goes down to the deepest base first,
 * so that an element with an id in a derived file finds the base's element that it changes. Other
 * drawings are found by path, from the asking file's folder upwards.
 */
#include "bake/art/drawing.h"

#include <algorithm>

#include <fmt/format.h>

namespace bake {
namespace {

void Overlay(Attributes& under, const Attributes& over) {
  for (const auto& [name, attribute] : over) under[name] = attribute;
}

/// Calls `visit` with each folder that holds the path, the innermost first.
template <class Visitor>
void ForEachFolder(std::string_view path, Visitor visit) {
  // The path "a/b/c.svg" gives "a/b" and then "a"; a path without a slash gives nothing.
  for (std::size_t slash = path.rfind('/'); slash != std::string_view::npos; slash = path.rfind('/')) {
    path = path.substr(0, slash);
    visit(path);
  }
}

void Replace(Element& old, Element replacement) {
  if (old.tag != replacement.tag) {
    // What shaped one kind of element would misshape another.
    for (const char* name : {"x", "y", "smooth", "round", "puff", "tube", "grow", "stroke"}) old.attributes.erase(name);
  }
  // Merging moves over only the attributes that the replacement lacks, so the skin's values win
  // and the old ones fill the gaps, each still with the file and line where it was written.
  replacement.attributes.merge(old.attributes);
  const auto isContainer = [](const Element& e) { return e.tag == "g" || e.tag == "merge" || e.tag == "use"; };
  // A circle put in place of a path keeps the path's markings unless it brings its own. A group's
  // members do not pass to a shape, nor to a group of another tag.
  if (replacement.children.empty() && (old.tag == replacement.tag || !(isContainer(old) || isContainer(replacement)))) {
    replacement.children = std::move(old.children);
  }
  old = std::move(replacement);
}

/// Applies a skin's element to the descendant of `parent` that has its id.
bool Override(Element& parent, const Element& change) {
  for (auto child = parent.children.begin(); child != parent.children.end(); ++child) {
    if (child->Text("id") == change.Text("id")) {
      if (change.tag == "remove") {
        // An empty group stays, so that every skin has the same parts.
        child->tag = "g";
        child->children.clear();
      } else {
        Replace(*child, change);
      }
      return true;
    }
    if (Override(*child, change)) return true;
  }
  return false;
}

void AddFile(Drawing& drawing, const Sources& sources, const Source& source, int depth) {
  constexpr int MAX_BASES = 8;
  Element file = Element::Parse(source);
  const Attribute* base = file.Find("base");
  if (base) {
    const Source* baseSource = FindDrawing(sources, source, base->value);
    if (!baseSource) base->Fail(fmt::format("no drawing \"{}\"", base->value));
    if (depth > MAX_BASES) base->Fail("the drawing is its own base");
    // The base must go in before this file's attributes and children: they overwrite its values,
    // and overrides search its elements.
    AddFile(drawing, sources, *baseSource, depth + 1);
  }
  Overlay(drawing.root.attributes, file.attributes);
  for (Element& child : file.children) {
    if (child.tag == "colors") {
      Overlay(drawing.palette.own, child.attributes);
    } else if (child.tag == "variant") {
      // Only the variants of the drawing being loaded count; those of its bases are dropped.
      if (depth == 0) drawing.variants.push_back(std::move(child));
    } else if (!base || !child.Find("id")) {
      drawing.root.children.push_back(std::move(child));
    } else if (!Override(drawing.root, child)) {
      child.Fail(fmt::format("the base has no element \"{}\"", child.Text("id")));
    }
  }
}

}  // namespace

Drawing Drawing::Load(const Sources& sources, const Source& source) {
  Drawing drawing{.root = {.tag = "svg", .source = &source, .line = 1}};
  // With the outermost folder first, a nearer folder's setting overwrites a farther one's.
  for (const Source* folderFile : FolderFiles(sources, source)) {
    const Element folder = Element::Parse(*folderFile);
    Overlay(drawing.root.attributes, folder.attributes);
    for (const Element& child : folder.children) {
      if (child.tag == "colors") Overlay(drawing.palette.shared, child.attributes);
    }
  }
  AddFile(drawing, sources, source, 0);
  return drawing;
}

const Source* FindDrawing(const Sources& sources, const Source& from, std::string_view name) {
  const Source* nearest = nullptr;
  ForEachFolder(from.path, [&](std::string_view folder) {
    if (!nearest) nearest = sources.Find(fmt::format("{}/{}.svg", folder, name));
  });
  return nearest;
}

std::vector<const Source*> FolderFiles(const Sources& sources, const Source& drawing) {
  std::vector<const Source*> files;
  ForEachFolder(drawing.path, [&](std::string_view folder) {
    if (const Source* file = sources.Find(fmt::format("{}/_folder.svg", folder))) files.insert(files.begin(), file);
  });
  return files;
}

bool IsShared(const Source& source) { return source.path.find("/_") != std::string::npos; }

}  // namespace bake
