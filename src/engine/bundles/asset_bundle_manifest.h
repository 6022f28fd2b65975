#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/bundles/hash128.h"

namespace engine {

/// What a pack's manifest bundle says of every bundle in the pack: its name, its content hash and every bundle that it
/// needs, directly or through others. It is a plain value, which outlives the bundle that it came from.
class AssetBundleManifest {
 public:
  /// The asset's name in the manifest bundle.
  static constexpr const char* ASSET_NAME = "AssetBundleManifest";

  struct Entry {
    static void Describe(Fields<Entry>& fields);

    std::string Name;
    std::string Hash;
    /// Written in full: a dependency's own dependencies are listed too.
    std::vector<std::string> Dependencies;
  };

  /// Throws FormatError.
  static AssetBundleManifest Parse(std::string_view text);
  /// From each bundle's direct dependencies; names that no entry has are kept. Cycles are harmless.
  static AssetBundleManifest FromDirectDependencies(std::vector<Entry> entries);
  std::string ToText() const;

  /// In the manifest's order.
  std::vector<std::string> GetAllAssetBundles() const;
  /// Empty for a bundle that the manifest does not know.
  std::vector<std::string> GetAllDependencies(std::string_view assetBundleName) const;
  /// Invalid for a bundle that the manifest does not know.
  Hash128 GetAssetBundleHash(std::string_view assetBundleName) const;

 private:
  struct Record {
    static void Describe(Fields<Record>& fields);

    std::vector<Entry> AssetBundles;
  };

  const Entry* Find(std::string_view name) const;

  Record m_record;
};

}  // namespace engine
