#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/art/element.h"
#include "bake/art/palette.h"

namespace bake {

/// A drawing's source with its folders' settings and its base worked in.
struct Drawing {
  /// Its children are only what is drawn, and `defs`.
  Element root;
  Palette palette;
  std::vector<Element> variants;

  static Drawing Load(const Sources& sources, const Source& source);
};

/// The file that `name` means when `from` says it: the nearest, from the folder of `from` upwards.
const Source* FindDrawing(const Sources& sources, const Source& from, std::string_view name);

/// The "_folder.svg" files that apply to a drawing, the outermost first.
std::vector<const Source*> FolderFiles(const Sources& sources, const Source& drawing);

/// Whether the file is only there for others to draw on.
bool IsShared(const Source& source);

}  // namespace bake
