#pragma once

#include <string>
#include <vector>

#include "core/common.h"

namespace core {

enum class TargetBuildPlatform { Android, iOS, Amazon };

/// A template inside a downloadable pack.
struct LoadablePrefab {
  static void Describe(Fields<LoadablePrefab>& fields) { fields.Required("path", &LoadablePrefab::path); }

  void SetPath(std::string newPath) { path = std::move(newPath); }

  std::string path;
};

/// The templates that a scene takes from one pack.
struct PrefabsBundle {
  static void Describe(Fields<PrefabsBundle>& fields) {
    fields.Required("assetBundleName", &PrefabsBundle::assetBundleName);
    fields.Optional("prefabs", &PrefabsBundle::prefabs);
  }

  std::string assetBundleName;
  std::vector<LoadablePrefab> prefabs;
};

/// Places the templates that an island takes from packs, and then lifts the overlay. Nothing else on an island does, so
/// each has one; with no delivery behind it, its list must be empty.
class AssetDeliveryPrefabLoader final : public Component {
 public:
  static void Describe(Fields<AssetDeliveryPrefabLoader>& fields);

 private:
  void Created() override;
  void Update() override;

  void Place(const Template<>& prefab);

  std::vector<PrefabsBundle> m_loadableBundles;
  TargetBuildPlatform m_targetPlatform = TargetBuildPlatform::Android;
  bool m_isLoaded = false;
  int m_totalPrefabs = 0;
  int m_prefabsCreated = 0;
};

/// Marks an object as part of an island's prepared scenery.
/// Kept as part of the game's named set, though no scene places it.
class EnvironmentPreparation final : public Component {};

}  // namespace core
