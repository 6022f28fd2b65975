#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bake/driver/sources.h"

namespace bake {

/// What a contact sheet shows, and how.
struct ContactSheetOptions {
  /// Folders and drawings.
  std::vector<std::string> names;
  std::filesystem::path file;
  /// 0 chooses by the number of pictures.
  int cellSize = 0;
  int columns = 0;
  std::string background;
  bool labels = true;
  bool silhouette = false;
  bool shuffle = false;
  bool parts = false;
  bool sameScale = false;
};

/// Paints the drawings side by side. Those with faults are left out, and the faults returned.
std::set<std::string> WriteContactSheet(const Sources& sources, const ContactSheetOptions& options);

}  // namespace bake
