#pragma once

#include <string>
#include <utility>
#include <vector>

#include "packs/common.h"

namespace packs {

/// What "DownloadCache.cfg" holds: the bundles that an interrupted update has already fetched.
struct DownloadCacheData {
  struct AssetBundle {
    static void Describe(Fields<AssetBundle>& fields);

    std::string AssetBundleName;
    /// The text form of the bundle's hash in the new version's manifest.
    std::string Hash;
  };

  static void Describe(Fields<DownloadCacheData>& fields);

  std::vector<std::pair<std::string, AssetBundle>> AssetBundles;
};

class DownloadCache {
 public:
  /// False, leaving Data as it was, when there is no name or file or the text does not parse.
  bool Load(const std::string& file_name);
  /// Compact text; the folder is made when missing. False, logged, on failure.
  bool Save(const std::string& file_name) const;
  bool HasData() const { return !Data.AssetBundles.empty(); }

  DownloadCacheData Data;
};

}  // namespace packs
