/*
 * Gathers folder contents into vectors through the standard directory iterators and sorts them
 * afterwards, because those iterators promise no order.
 */
#include "baselib/files/folder_listing.h"

#include <algorithm>

namespace baselib {

namespace fs = std::filesystem;

std::vector<fs::path> ListEntries(const fs::path& folder) {
  std::vector<fs::path> entries(fs::directory_iterator(folder), {});
  std::ranges::sort(entries);
  return entries;
}

std::vector<fs::path> ListFilesInTree(const fs::path& folder) {
  std::vector<fs::path> files(fs::recursive_directory_iterator(folder), {});
  // The recursive iterator also yields the folders it descends into, so they are taken out here.
  std::erase_if(files, IsRealFolder);
  std::ranges::sort(files);
  return files;
}

bool IsRealFolder(const fs::path& path) { return fs::is_directory(fs::symlink_status(path)); }

}  // namespace baselib
