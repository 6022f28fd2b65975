/*
 * Requests each listed template when created, places it as it arrives, and lifts the loading
 * overlay once as many have been placed as were requested.
 */
#include "core/delivery/asset_delivery_prefab_loader.h"

#include "core/delivery/play_asset_delivery_manager.h"
#include "core/scene_flow/loading_canvas.h"

namespace core {

void AssetDeliveryPrefabLoader::Describe(Fields<AssetDeliveryPrefabLoader>& fields) {
  fields.Optional("loadableBundles", &AssetDeliveryPrefabLoader::m_loadableBundles);
  fields.Optional("targetPlatform", &AssetDeliveryPrefabLoader::m_targetPlatform);
}

void AssetDeliveryPrefabLoader::Created() {
  if (m_targetPlatform != TargetBuildPlatform::Android) return;
  // A load waits at least a frame before it hands over, so the total is complete before any
  // placement is counted.
  for (const PrefabsBundle& bundle : m_loadableBundles) {
    for (const LoadablePrefab& prefab : bundle.prefabs) {
      ++m_totalPrefabs;
      PlayAssetDeliveryManager::LoadAsset<Template<>>(bundle.assetBundleName, prefab.path,
                                                      Bind(this, &AssetDeliveryPrefabLoader::Place));
    }
  }
  Log::Info("{} Island assets for Android loaded successfully", Scenes::Active().Name());
}

void AssetDeliveryPrefabLoader::Place(const Template<>& prefab) {
  prefab.Instantiate();
  ++m_prefabsCreated;
}

void AssetDeliveryPrefabLoader::Update() {
  // With nothing requested, 0 < 0 is false and the first update lifts the overlay; a template that
  // never arrives keeps it up.
  if (m_isLoaded || m_prefabsCreated < m_totalPrefabs) return;
  m_isLoaded = true;
  LoadingCanvas::DisableOverlay();
}

}  // namespace core
