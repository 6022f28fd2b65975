#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/bundles/asset_bundle_manifest.h"
#include "engine/scene/template.h"

namespace engine {

class WebRequest;
class ZipAssets;

/// The bytes of an asset that no loader reads, such as a description file.
struct TextAsset {
  std::string bytes;
};

/// An asset load that may finish later. Loads from a bundle in memory are done when asked for.
template <class T>
struct AssetBundleRequest {
  bool isDone = true;
  std::optional<T> asset;
};

/// A zip archive of assets laid out as the packaged folder is ("templates/GameLaunch.yaml", "scenes/Intro.yaml"), with
/// an index ("bundle.json") that names them by their project paths. While a bundle is loaded its files are mounted
/// before the packaged folder, so that scenes and templates load from it through the usual loaders.
///
/// A bundle is held by the one list of loaded bundles until it is unloaded; after that it reads as not loaded and
/// loads nothing, and unloading it again does nothing.
class AssetBundle {
 public:
  static constexpr const char* INDEX_ENTRY = "bundle.json";

  /// What "bundle.json" holds: project path to the file in the archive, in the archive's order. Asset paths are
  /// lower-case; scene paths keep their case.
  struct Index {
    static void Describe(Fields<Index>& fields);

    std::vector<std::pair<std::string, std::string>> Assets;
    std::vector<std::pair<std::string, std::string>> Scenes;
  };

  /// None, with an error in the log, when the file is missing or is no bundle.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);
  /// As LoadFromFile; a CRC other than 0 must match the bytes.
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::string bytes, uint32_t crc = 0);
  /// The body of a finished request, as LoadFromMemory; none when the request failed.
  static std::shared_ptr<AssetBundle> LoadFromRequest(const WebRequest& request, uint32_t crc = 0);

  /// In the order they were loaded.
  static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
  static void UnloadAllAssetBundles(bool unloadAllObjects);
  /// False for none and for an unloaded bundle.
  static bool IsLive(const std::shared_ptr<AssetBundle>& bundle) { return bundle && bundle->IsLoaded(); }

  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;
  ~AssetBundle();

  const std::string& name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  bool IsLoaded() const { return m_files != nullptr; }

  /// Asset names are compared in lower case.
  bool Contains(std::string_view assetName) const;
  std::vector<std::string> GetAllAssetNames() const;
  std::vector<std::string> GetAllScenePaths() const;
  bool IsStreamedSceneAssetBundle() const { return !m_index.Scenes.empty(); }
  /// The file in the archive, or none.
  std::optional<std::string> FileOf(std::string_view assetName) const;

  /// Template<>, TextAsset or AssetBundleManifest. None when the bundle lacks the asset or it is of another kind.
  template <class T>
  std::optional<T> LoadAsset(std::string_view assetName) const;

  template <class T>
  std::shared_ptr<AssetBundleRequest<T>> LoadAssetAsync(std::string_view assetName) const {
    return std::make_shared<AssetBundleRequest<T>>(AssetBundleRequest<T>{.asset = LoadAsset<T>(assetName)});
  }

  /// The objects already taken from the bundle stay usable either way: they are values that hold what they read. With
  /// `unloadAllObjects` the parsed files are dropped at once rather than when the last holder lets go.
  void Unload(bool unloadAllObjects);

 private:
  AssetBundle(std::shared_ptr<ZipAssets> files, Index index);
  static std::shared_ptr<AssetBundle> Open(std::string bytes, std::string_view origin);
  std::optional<std::string> ReadFile(std::string_view assetName) const;

  std::string m_name;
  std::shared_ptr<ZipAssets> m_files;
  Index m_index;
};

template <class T>
std::optional<T> AssetBundle::LoadAsset(std::string_view assetName) const {
  const std::optional<std::string> file = FileOf(assetName);
  if (!file) return std::nullopt;
  if constexpr (std::is_base_of_v<TemplateBase, T>) {
    constexpr std::string_view FOLDER = "templates/", ENDING = ".yaml";
    if (!file->starts_with(FOLDER) || !file->ends_with(ENDING)) return std::nullopt;
    T found = T::Find(std::string_view(*file).substr(FOLDER.size(), file->size() - FOLDER.size() - ENDING.size()));
    return found ? std::optional<T>(std::move(found)) : std::nullopt;
  } else if constexpr (std::is_same_v<T, TextAsset>) {
    std::optional<std::string> bytes = ReadFile(assetName);
    return bytes ? std::optional<T>(TextAsset{std::move(*bytes)}) : std::nullopt;
  } else {
    static_assert(std::is_same_v<T, AssetBundleManifest>, "a bundle holds templates, texts and manifests");
    const std::optional<std::string> bytes = ReadFile(assetName);
    if (!bytes) return std::nullopt;
    try {
      return AssetBundleManifest::Parse(*bytes);
    } catch (const std::exception& failure) {
      Log::Error("{}: {}", m_name, failure.what());
      return std::nullopt;
    }
  }
}

}  // namespace engine
