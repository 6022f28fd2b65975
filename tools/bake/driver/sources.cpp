/*
 * Loads sources into one sorted map from relative path to text, either from disk or from texts
 * given directly. Both constructors fill the map and nothing changes it later, so the pointers
 * that Find and Under give out stay good as long as the Sources object does.
 */
#include "bake/driver/sources.h"

#include <fmt/format.h>

#include "bake/driver/disk.h"

namespace bake {

SourceError::SourceError(std::string_view file, int line, std::string_view reason)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, reason)) {}

Sources::Sources(const std::filesystem::path& folder, std::string_view only) {
  if (!std::filesystem::is_directory(folder / only)) return;
  // Joining with "" adds the closing slash, so it is cut off too: "assets/sounds/a.yaml" loses 7
  // characters and becomes "sounds/a.yaml". Paths start from `folder` even when only a sub-folder
  // is read.
  const std::size_t prefixLength = (folder / "").generic_string().size();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / only)) {
    const std::string file = entry.path().generic_string();
    const bool isEditorsFile = entry.path().filename().string().starts_with('.') || file.ends_with('~');
    if (!entry.is_regular_file() || isEditorsFile) continue;
    std::optional<std::string> text = ReadFile(entry.path());
    if (!text) throw SourceError(file, 1, "cannot be read");
    const std::string path = file.substr(prefixLength);
    m_files[path] = {path, file, std::move(*text)};
  }
}

Sources::Sources(const std::map<std::string, std::string>& texts) {
  for (const auto& [path, text] : texts) m_files[path] = {path, path, text};
}

const Source* Sources::Find(std::string_view path) const {
  const auto found = m_files.find(path);
  return found == m_files.end() ? nullptr : &found->second;
}

std::vector<const Source*> Sources::Under(std::string_view folder, std::string_view extension) const {
  const std::string prefix = folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + '/';
  std::vector<const Source*> found;
  // Keys that share a prefix lie side by side in the map, so the walk may stop at the first other
  // key. The slash in the prefix keeps "sounds2/a" out of "sounds".
  for (auto file = m_files.lower_bound(prefix); file != m_files.end() && file->first.starts_with(prefix); ++file) {
    if (file->first.ends_with(extension)) found.push_back(&file->second);
  }
  return found;
}

}  // namespace bake
