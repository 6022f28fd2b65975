/*
 * Serves assets from a ZipReader through a map from name to entry number, built once. Read unpacks
 * the entry anew at each call.
 */
#include "engine/storage/archive/zip_assets.h"

namespace engine {

ZipAssets::ZipAssets(ZipReader archive) : m_archive(std::move(archive)) {
  for (size_t entry = 0; const std::string& name : m_archive.Names()) {
    // Folders get no place in the map but are still counted, as the number must match Names(). Of
    // two equal names the later wins.
    if (!name.ends_with('/')) m_entries[name] = entry;
    ++entry;
  }
}

std::optional<std::string> ZipAssets::Read(std::string_view path) const {
  const auto found = m_entries.find(path);
  if (found == m_entries.end()) return std::nullopt;
  return m_archive.Read(found->second);
}

std::vector<std::string> ZipAssets::List(std::string_view folder) const {
  // Ends the folder in "/", so that "maps" does not match "maps2/a". An empty folder stays empty
  // and lists everything.
  const std::string prefix = std::filesystem::path(folder) / "";
  std::vector<std::string> paths;
  for (const std::string& name : m_archive.Names()) {
    if (name.starts_with(prefix) && Contains(name)) paths.push_back(name);
  }
  return paths;
}

}  // namespace engine
