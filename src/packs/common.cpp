#include "packs/common.h"

#include <algorithm>
#include <filesystem>

#include "baselib/files/file_helper.h"
#include "baselib/files/platform.h"
#include "baselib/settings/setting_reader.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/storage/file.h"
#include "packs/resources_manifest.h"
#include "packs/resources_packages.h"

namespace packs {
namespace {

struct Roots {
  std::string live = baselib::Platform::PERSISTENT_DATA_PATH() + "/AssetBundle";
  std::string initial = baselib::Platform::STREAMING_ASSETS_PATH() + "/AssetBundle";
  std::string cache = live + "/Cache";
};

const Roots& Captured() {
  static const Roots roots;
  return roots;
}

std::string Under(const std::string& root, const std::string& file, const std::string& gamename) {
  return root + "/" + Common::ToLower(gamename) + "/" + file;
}

bool IsHotFix() {
  const auto settings = baselib::SettingReader::ScriptableObject();
  return settings ? settings->IsNeedHotFix : baselib::SettingAsset{}.IsNeedHotFix;
}

}  // namespace

const std::string& Common::PATH() { return Captured().live; }
const std::string& Common::INITIAL_PATH() { return Captured().initial; }
const std::string& Common::CACHE_PATH() { return Captured().cache; }

std::string Common::GetFileFullName(const std::string& file, const std::string& gamename) {
  return Under(IsHotFix() ? PATH() : INITIAL_PATH(), file, gamename);
}

std::string Common::GetInitialFileFullName(const std::string& file, const std::string& gamename) {
  return Under(INITIAL_PATH(), file, gamename);
}

std::string Common::GetCacheFileFullName(const std::string& file, const std::string& gamename) {
  return Under(CACHE_PATH(), file, gamename);
}

Routine Common::StartCopyFile(std::string str, std::string dest) {
  co_await baselib::FileHelper::CopyStreamingAssetsToFile(std::move(str), std::move(dest));
}

Routine Common::StartCopyInitialFile(std::string local_name, std::string gameName) {
  gameName = ToLower(std::move(gameName));
  co_await StartCopyFile(GetInitialFileFullName(local_name, gameName), GetFileFullName(local_name, gameName));
}

std::shared_ptr<AssetBundleManifest> Common::LoadMainManifestByPath(std::string full_name) {
  std::replace(full_name.begin(), full_name.end(), '\\', '/');
  const std::string local = ToLocalPath(full_name);
  if (!IsFile(local)) {
    Log::Warning("No file exist: {}", full_name);
    return nullptr;
  }
  const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(local);
  if (!bundle) return nullptr;
  std::optional<AssetBundleManifest> manifest = bundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::ASSET_NAME);
  bundle->Unload(false);
  return manifest ? std::make_shared<AssetBundleManifest>(std::move(*manifest)) : nullptr;
}

std::shared_ptr<AssetBundleManifest> Common::LoadMainManifest(const std::string& gameName) {
  return LoadMainManifestByPath(GetFileFullName("AssetBundle", gameName));
}

std::shared_ptr<ResourcesManifest> Common::LoadResourcesManifestByPath(const std::string& full_name) {
  return ResourcesManifest::Load(full_name);
}

std::shared_ptr<ResourcesManifest> Common::LoadResourcesManifest(const std::string& gameName) {
  return ResourcesManifest::Load(GetFileFullName("ResourcesManifest.cfg", gameName));
}

std::shared_ptr<ResourcesPackages> Common::LoadResourcesPackagesByPath(const std::string& full_name) {
  auto packages = std::make_shared<ResourcesPackages>();
  packages->Load(full_name);
  return packages;
}

std::shared_ptr<ResourcesPackages> Common::LoadResourcesPackages(const std::string& gameName) {
  return LoadResourcesPackagesByPath(GetFileFullName("ResourcesPackage.cfg", gameName));
}

std::string Common::CalcAssetBundleDownloadURL(std::string url) {
  if (url.empty()) {
    Log::Error("An empty address has no pack folder");
    return url;
  }
  if (url.back() != '/') url += '/';
  return url + "AssetBundle/";
}

std::string Common::ToLocalPath(const std::string& path) {
  constexpr std::string_view SCHEME = "file://";
  return path.starts_with(SCHEME) ? path.substr(SCHEME.size()) : path;
}

bool Common::IsSafeName(const std::string& name) {
  const std::filesystem::path relative(name);
  const bool isSafe = !name.empty() && !relative.is_absolute() && name.find('\0') == std::string::npos &&
                      name.find('\\') == std::string::npos &&
                      std::find(relative.begin(), relative.end(), "..") == relative.end() &&
                      // "." and the like name the folder itself, which would be emptied or written over whole.
                      relative.lexically_normal() != "." && !relative.lexically_normal().empty();
  if (!isSafe) Log::Error("Refused the name \"{}\": it would reach outside its pack", name);
  return isSafe;
}

std::string Common::ToLower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace packs
