/*
 * Resolves an asset by trying sources in order: the editor hook, the pack that the path calls for,
 * the main app's pack under a rewritten path, then the built-in resources. Both Load forms go
 * through Layered and differ in isGeneric, which picks the managers' call and the fallback rule.
 * TryLoadByRelativePath, past the editor hook, asks the sub game's manager alone, whatever the
 * load pattern.
 */
#pragma once

// The template bodies of ResourcesManager, which need both pack managers.
#include "packs/asset_bundle_manager.h"
#include "packs/asset_bundle_sub_game_manager.h"
#include "packs/resources_manager.h"

namespace packs {

template <class T>
std::optional<T> ResourcesManager::Layered(const std::string& asset, bool isMainApp, bool isGeneric) {
  if (auto found = LoadInEditor<T>(asset)) return found;
  if (UsesBundles()) {
    // A main app path goes to the main app's pack even when the caller passed false. The chosen
    // manager is dereferenced directly, so it must exist by now.
    const bool isMain = asset.find(MAINGAME_RESOURCES_DIRECTORY) != std::string::npos || isMainApp;
    const auto loadFrom = [isGeneric](auto& manager, const std::string& path) {
      return isGeneric ? manager.template LoadAsset<T>(path) : manager.LoadAsset(AssetType<T>{}, path);
    };
    auto found = isMain ? loadFrom(*AssetBundleManager::Instance(), asset)
                        : loadFrom(*AssetBundleSubGameManager::Instance(), asset);
    if (found) return found;
    const std::string mainAsset = MainAppPathOf(asset);
    if (isGeneric) {
      if (AssetBundleManager::ShouldFallbackFromMain(mainAsset, asset)) {
        if (auto fromMain = AssetBundleManager::Instance()->LoadAsset<T>(mainAsset)) return fromMain;
      }
    } else if (auto fromMain = loadFrom(*AssetBundleManager::Instance(), mainAsset)) {
      Log::Warning("Subapp res loading from main: {}", asset);
      return fromMain;
    }
  }
  // Reached at once under the pattern Original, and under All after the bundles had nothing.
  if (UsesResources()) return LoadResources<T>(asset);
  return std::nullopt;
}

template <class T>
std::optional<T> ResourcesManager::Load(const std::string& asset, bool isMainApp) {
  return Layered<T>(asset, isMainApp, true);
}

template <class T>
std::optional<T> ResourcesManager::Load(AssetType<T>, const std::string& asset, bool isMainApp) {
  return Layered<T>(asset, isMainApp, false);
}

template <class T>
std::optional<T> ResourcesManager::LoadResources(const std::string& asset) {
  return BuiltInResources::Load<T>(ResourcePathOf(asset));
}

template <class T>
std::optional<T> ResourcesManager::TryLoadByRelativePath(const std::string& assetName, bool isClearExistedTasks) {
  if (auto found = LoadInEditor<T>(assetName)) return found;
  return AssetBundleSubGameManager::Instance()->TryLoadAsset<T>(SUBGAME_RESOURCES_DIRECTORY + assetName,
                                                                isClearExistedTasks);
}

}  // namespace packs
