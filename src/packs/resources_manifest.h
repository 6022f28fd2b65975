#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "packs/resources_manifest_data.h"
#include "packs/resources_manifest_raw_data.h"

namespace packs {

/// A pack's loaded manifest, with the look-ups from asset and scene to bundle.
class ResourcesManifest {
 public:
  /// None when the file gives a record in neither encoding.
  static std::shared_ptr<ResourcesManifest> Load(const std::string& fileName);
  /// The binary object stream only.
  static std::shared_ptr<ResourcesManifest> LoadContent(std::string_view bytes);

  ResourcesManifest() = default;
  explicit ResourcesManifest(std::shared_ptr<ResourcesManifestRawData> rawData);

  /// Never logs.
  const ResourcesManifestRawData::AssetBundle* Find(std::string_view assetbundlename) const;
  /// True for no name; false when the manifest lists no bundle.
  bool CheckRawData(std::string_view assetbundleName, bool logError) const;
  uint32_t GetAssetBundleCrc(std::string_view assetbundleName) const;
  int64_t GetAssetBundleSize(std::string_view assetbundleName) const;
  const ResourcesManifestRawData::AssetBundle* GetAssetBundleInfo(std::string_view assetbundleName,
                                                                  bool logError) const;
  /// The bundles that hold an asset, trying other endings when the path as given is unknown. `asset` ends as the
  /// name that matched, or the last one tried.
  std::optional<std::vector<std::string>> GetAllAssetBundleName(std::string& asset) const;
  const ResourcesManifestRawData::Scene* FindScene(std::string_view scene_name) const;
  std::optional<std::string> GetAssetBundleNameByScene(std::string_view scenePath) const;
  std::optional<std::string> GetAssetBundleNameBySceneLevelName(std::string_view scene_name) const;
  /// One preload group. With `isGeneral`, every shipped bundle as well, so that the group's shipped ones come twice.
  std::vector<std::string> GetSameLoadOrderAssetBundles(int32_t loadOrder, bool isGeneral) const;

  ResourcesManifestData Data;
  std::shared_ptr<ResourcesManifestRawData> RawData = std::make_shared<ResourcesManifestRawData>();

 private:
  bool HasBundles() const { return RawData && !RawData->AssetBundles.empty(); }
  const std::vector<std::string>* Lookup(std::string_view asset) const;
};

}  // namespace packs
