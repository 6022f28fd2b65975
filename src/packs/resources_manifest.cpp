/*
 * Answers which bundles hold an asset or scene and what is recorded about a bundle. Two views of
 * one record serve this: RawData, scanned in file order, and Data, the tables that the constructor
 * builds from it. The tables are not rebuilt here if RawData changes later. A scene's level name
 * needs both: RawData gives its path, and Data turns the path into a bundle name.
 */
#include "packs/resources_manifest.h"

#include "packs/resources_manager.h"

namespace packs {
namespace {

// Replaces matches anywhere in the text, not just at its end, and resumes behind the inserted part
// so that it is not searched again. `from` must not be empty: it would match at each position and
// the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::shared_ptr<ResourcesManifest> ResourcesManifest::Load(const std::string& fileName) {
  auto raw = ResourcesManifestRawData::Load(fileName);
  return raw ? std::make_shared<ResourcesManifest>(std::move(raw)) : nullptr;
}

std::shared_ptr<ResourcesManifest> ResourcesManifest::LoadContent(std::string_view bytes) {
  auto raw = ResourcesManifestRawData::LoadContent(bytes);
  return raw ? std::make_shared<ResourcesManifest>(std::move(raw)) : nullptr;
}

// Data is declared before RawData and so is initialised first: Build runs while `rawData` still
// holds the record, which is moved out afterwards. Swapping the two members would break this. A
// null record gives empty tables and a null RawData.
ResourcesManifest::ResourcesManifest(std::shared_ptr<ResourcesManifestRawData> rawData)
    : Data(rawData ? rawData->Build() : ResourcesManifestData{}), RawData(std::move(rawData)) {}

// Compares the key of each entry, not the AssetBundleName inside it. The pointer reaches into
// RawData and is good only while that record lives unchanged.
const ResourcesManifestRawData::AssetBundle* ResourcesManifest::Find(std::string_view assetbundlename) const {
  if (!HasBundles()) return nullptr;
  for (const auto& [name, bundle] : RawData->AssetBundles) {
    if (name == assetbundlename) return &bundle;
  }
  return nullptr;
}

bool ResourcesManifest::CheckRawData(std::string_view assetbundleName, bool logError) const {
  if (!HasBundles()) {
    if (logError) Log::Error("ResourcesManifest RawData is Empty");
    return false;
  }
  if (assetbundleName.empty()) return true;
  if (Find(assetbundleName)) return true;
  if (logError) Log::Error("ResourcesManifest RawData not contains: {}", assetbundleName);
  return false;
}

// A result of 0 stands for an unknown bundle as well as for a recorded 0.
uint32_t ResourcesManifest::GetAssetBundleCrc(std::string_view assetbundleName) const {
  const auto* bundle = GetAssetBundleInfo(assetbundleName, true);
  return bundle ? bundle->Crc : 0;
}

int64_t ResourcesManifest::GetAssetBundleSize(std::string_view assetbundleName) const {
  const auto* bundle = GetAssetBundleInfo(assetbundleName, true);
  return bundle ? bundle->Size : 0;
}

const ResourcesManifestRawData::AssetBundle* ResourcesManifest::GetAssetBundleInfo(std::string_view assetbundleName,
                                                                                   bool logError) const {
  // CheckRawData accepts an empty name, so it is turned away separately; with bundles listed, that
  // gives null without a log entry.
  if (!CheckRawData(assetbundleName, logError) || assetbundleName.empty()) return nullptr;
  return Find(assetbundleName);
}

const std::vector<std::string>* ResourcesManifest::Lookup(std::string_view asset) const {
  const auto found = Data.AssetTable.find(asset);
  return found == Data.AssetTable.end() ? nullptr : &found->second;
}

// For an unknown "ui/icon" the names tried are "ui/icon", then "ui/icon.png", ".prefab", ".bytes",
// ".jpg" and ".psd" in place of ".png". A caller that still needs the original path must keep a
// copy.
std::optional<std::vector<std::string>> ResourcesManifest::GetAllAssetBundleName(std::string& asset) const {
  const bool isLogging = ResourcesManager::isLogFuzzySearchError;
  // Captures the path by reference, so each call looks up the name as it has been changed by then.
  const auto hit = [this, &asset]() -> std::optional<std::vector<std::string>> {
    if (const auto* bundles = Lookup(asset)) return *bundles;
    return std::nullopt;
  };
  if (auto bundles = hit()) return bundles;
  if (isLogging) Log::Warning("ResourceManifest not find key {}", asset);

  if (asset.ends_with(".mp3") || asset.ends_with(".ogg")) {
    if (isLogging) Log::Warning("Path is audio path, skip fuzzy search: {}", asset);
    return std::nullopt;
  }
  if (asset.ends_with(".png") || asset.ends_with(".webp")) {
    // Images get one more try, with the ending added: "icon.png" becomes "icon.png.bytes". This
    // miss is logged even with isLogFuzzySearchError off.
    asset += ".bytes";
    if (auto bundles = hit()) return bundles;
    Log::Warning("Change to load binary image also not find {}", asset);
    return std::nullopt;
  }

  asset += ".png";
  if (auto bundles = hit()) return bundles;
  if (isLogging) Log::Warning("Add suffix \".png\" also not find {}", asset);

  // Each ending in turn, on the name as the step before left it.
  constexpr std::pair<const char*, const char*> STEPS[] = {
      {".png", ".prefab"}, {".prefab", ".bytes"}, {".bytes", ".jpg"}, {".jpg", ".psd"}};
  for (const auto& [from, to] : STEPS) {
    ReplaceAll(asset, from, to);
    if (auto bundles = hit()) return bundles;
    // The last miss is logged whatever the flag says, so a failed search through these endings
    // leaves a trace.
    const bool isLast = std::string_view(to) == ".psd";
    if (isLogging || isLast) Log::Warning("Change suffix to \"{}\" also not find {}", to, asset);
  }
  return std::nullopt;
}

const ResourcesManifestRawData::Scene* ResourcesManifest::FindScene(std::string_view scene_name) const {
  if (!RawData) {
    Log::Error("RawData is null");
    return nullptr;
  }
  if (RawData->Scenes.empty()) {
    Log::Error("RawData.Scenes.Count == 0");
    return nullptr;
  }
  for (const auto& [name, scene] : RawData->Scenes) {
    if (name == scene_name) return &scene;
  }
  Log::Error("RawData.Scenes.ContainsKey false:{}", scene_name);
  return nullptr;
}

std::optional<std::string> ResourcesManifest::GetAssetBundleNameByScene(std::string_view scenePath) const {
  const auto found = Data.SceneTable.find(scenePath);
  if (found != Data.SceneTable.end()) return found->second;
  Log::Error("Data.SceneTable.ContainsKey false:{}", scenePath);
  return std::nullopt;
}

// Either look-up may miss, and each logs its own error before the empty result is returned.
std::optional<std::string> ResourcesManifest::GetAssetBundleNameBySceneLevelName(std::string_view scene_name) const {
  const auto* scene = FindScene(scene_name);
  return scene ? GetAssetBundleNameByScene(scene->ScenePath) : std::nullopt;
}

std::vector<std::string> ResourcesManifest::GetSameLoadOrderAssetBundles(int32_t loadOrder, bool isGeneral) const {
  std::vector<std::string> names;
  if (!HasBundles()) return names;
  for (const auto& [name, bundle] : RawData->AssetBundles) {
    // With shipped bundles A in group 1 and B in group 2, asking for group 1 with isGeneral gives
    // A, A, B. Without isGeneral, only the group's bundles that are not shipped are listed.
    if (isGeneral && bundle.IsEmbeded) names.push_back(bundle.AssetBundleName);
    if (bundle.LoadOrder == loadOrder && bundle.IsEmbeded == isGeneral) names.push_back(bundle.AssetBundleName);
  }
  return names;
}

}  // namespace packs
