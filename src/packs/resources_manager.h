#pragma once

#include <memory>
#include <optional>
#include <string>

#include "packs/built_in_resources.h"
#include "packs/common.h"
#include "packs/load_pattern.h"

namespace packs {

/// Asks for assets by project path ("Assets/MainApp/Prefabs/GameLaunch.prefab") and does not care where they are
/// kept: the main app's pack or the current sub game's, falling back from the sub game to the main app, and then to
/// the built-in resources, as the load pattern allows. An asset type is a Template<> or a TextAsset.
class ResourcesManager {
 public:
  static constexpr const char* RESOURCES_LOCAL_DIRECTORY = "Assets/Resources/";
  static constexpr const char* MAINGAME_RESOURCES_DIRECTORY = "Assets/MainApp/";

  static inline std::shared_ptr<ILoadPattern> LoadPattern = std::make_shared<DefaultLoadPattern>();
  static inline std::string GAME_FOLDER;
  static inline std::string SUBGAME_RESOURCES_DIRECTORY = "Assets/Game//";
  /// Whether the manifest's search for an asset under other endings logs its misses.
  static inline bool isLogFuzzySearchError = false;

  static void SetGameFolderName(const std::string& gameName);

  /// Nothing is ever loaded in an editor here.
  template <class T>
  static std::optional<T> LoadInEditor(const std::string&) {
    return std::nullopt;
  }

  /// The layered load, quietly falling back to the main app when only it has the asset.
  template <class T>
  static std::optional<T> Load(const std::string& asset, bool isMainApp);
  /// As Load, but always asking the main app on a miss, with a warning when that finds it.
  template <class T>
  static std::optional<T> Load(AssetType<T>, const std::string& asset, bool isMainApp);
  /// A built-in resource by asset path: the ending goes, and the part after "Assets/Resources/".
  template <class T>
  static std::optional<T> LoadResources(const std::string& asset);

  template <class T>
  static std::optional<T> LoadByRelativePath(const std::string& assetName) {
    return Load<T>(SUBGAME_RESOURCES_DIRECTORY + assetName, false);
  }
  template <class T>
  static std::optional<T> TryLoadByRelativePath(const std::string& assetName, bool isClearExistedTasks);
  template <class T>
  static std::optional<T> LoadMainAppResource(AssetType<T> type, const std::string& assetName) {
    return Load(type, MAINGAME_RESOURCES_DIRECTORY + assetName, true);
  }

 private:
  template <class T>
  static std::optional<T> Layered(const std::string& asset, bool isMainApp, bool isGeneric);
  static std::string MainAppPathOf(const std::string& asset);
  static std::string ResourcePathOf(const std::string& asset);
  static bool UsesBundles();
  static bool UsesResources();
};

}  // namespace packs

#include "packs/resources_manager_loads.h"
