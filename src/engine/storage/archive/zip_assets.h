#pragma once

#include <map>

#include "engine/assets/assets.h"
#include "engine/storage/archive/zip_reader.h"

namespace engine {

/// Assets kept in a zip archive that is laid out like the packaged folder, for Assets::Mount.
class ZipAssets final : public AssetSource {
 public:
  explicit ZipAssets(ZipReader archive);

  bool Contains(std::string_view path) const override { return m_entries.contains(path); }
  /// Throws FormatError if the entry is damaged.
  std::optional<std::string> Read(std::string_view path) const override;
  /// In the archive's order.
  std::vector<std::string> List(std::string_view folder) const override;

 private:
  ZipReader m_archive;
  std::map<std::string, size_t, std::less<>> m_entries;
};

}  // namespace engine
