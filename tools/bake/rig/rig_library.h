#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "bake/art/art_library.h"
#include "bake/driver/sources.h"
#include "engine/skeleton/rig.h"

namespace bake {

/// Reads rigs against the drawings' sources, with nothing baked. A bad source throws.
class RigLibrary {
 public:
  explicit RigLibrary(const Sources& sources);

  engine::Rig Read(std::string_view name);
  /// The drawing that gives this picture; empty when none does.
  std::string DrawingOf(const std::string& picture);
  const ArtLibrary& Art() const { return m_art; }

 private:
  const Sources& m_sources;
  ArtLibrary m_art;
  std::map<std::string, std::set<std::string>> m_picturesByDrawing;
};

}  // namespace bake
