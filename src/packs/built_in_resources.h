#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "engine/assets/assets.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/scene/template.h"

namespace packs {

using namespace engine;

/// Names an asset type where an operation takes the type as a value: Load(AssetType<Template<>>{}, path).
template <class T>
struct AssetType {};

/// The engine's built-in resources, by a path without ending: a template "Prefabs/_OVLibraryBridge_" is
/// "templates/Prefabs/_OVLibraryBridge_.yaml", a text "ResourcesManifest" the first of "text/ResourcesManifest" with
/// the ending ".txt", ".json", ".bytes" or ".cfg".
class BuiltInResources {
 public:
  template <class T>
  static std::optional<T> Load(const std::string& path) {
    if constexpr (std::is_base_of_v<TemplateBase, T>) {
      T found = T::Find(path);
      return found ? std::optional<T>(std::move(found)) : std::nullopt;
    } else {
      static_assert(std::is_same_v<T, TextAsset>, "built-in resources are templates and texts");
      for (const char* ending : {".txt", ".json", ".bytes", ".cfg"}) {
        const std::string file = "text/" + path + ending;
        if (Assets::Exists(file)) return TextAsset{Assets::Read(file)};
      }
      return std::nullopt;
    }
  }
};

}  // namespace packs
