#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "baselib/common.h"
#include "engine/bundles/asset_bundle_manifest.h"

namespace packs {

using namespace engine;

class ResourcesManifest;
class ResourcesPackages;

/// Where a pack's files live, and the loading of its description files. A pack is a folder named after the lower-cased
/// pack name below one of three roots: the packaged read-only copy, the writable live copy and the download cache.
class Common {
 public:
  /// The live packs: the writable data folder + "/AssetBundle".
  static const std::string& PATH();
  /// The packaged packs, as a "file://" address: the packaged folder + "/AssetBundle".
  static const std::string& INITIAL_PATH();
  /// The download cache: PATH() + "/Cache".
  static const std::string& CACHE_PATH();
  /// The two description files that travel with a pack's bundles, in copy order.
  static inline const std::array<std::string, 2> MAIN_CONFIG_NAME_ARRAY{"AssetBundle", "ResourcesManifest.cfg"};
  /// Maps (base URL, pack name) to the pack's download URL. Unset until a host that updates packs installs it.
  static inline std::function<std::string(const std::string&, const std::string&)>
      GetAssetBundleDownloadURLBySubGameFunc;

  /// Under PATH() when the configuration's IsNeedHotFix is on, else under INITIAL_PATH().
  static std::string GetFileFullName(const std::string& file, const std::string& gamename);
  static std::string GetInitialFileFullName(const std::string& file, const std::string& gamename);
  static std::string GetCacheFileFullName(const std::string& file, const std::string& gamename);

  /// Copies one file, whose source is read as an address, and ends when the copy has.
  static Routine StartCopyFile(std::string str, std::string dest);
  /// Copies a pack file from its packaged place to its live one.
  static Routine StartCopyInitialFile(std::string local_name, std::string gameName);

  /// The manifest object of a manifest bundle file, which outlives the bundle; none when the file is missing or is
  /// no bundle.
  static std::shared_ptr<AssetBundleManifest> LoadMainManifestByPath(std::string full_name);
  static std::shared_ptr<AssetBundleManifest> LoadMainManifest(const std::string& gameName);
  static std::shared_ptr<ResourcesManifest> LoadResourcesManifestByPath(const std::string& full_name);
  static std::shared_ptr<ResourcesManifest> LoadResourcesManifest(const std::string& gameName);
  /// Always a list, empty when the file could not be read.
  static std::shared_ptr<ResourcesPackages> LoadResourcesPackagesByPath(const std::string& full_name);
  static std::shared_ptr<ResourcesPackages> LoadResourcesPackages(const std::string& gameName);

  /// The pack folder's address on a server: the URL, a "/" if it lacks one, and "AssetBundle/". The URL must not be
  /// empty.
  static std::string CalcAssetBundleDownloadURL(std::string url);

  /// A "file://" address as a path of this machine; any other text as it stands.
  static std::string ToLocalPath(const std::string& path);
  /// Whether a pack or bundle name, which may have come from a server or a save file, stays inside its pack folder:
  /// not empty, not absolute, without a ".." part, and not the folder itself. A refused name is logged as an error.
  static bool IsSafeName(const std::string& name);

  static std::string ToLower(std::string text);
};

}  // namespace packs
