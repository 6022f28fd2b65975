#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "packs/common.h"

namespace packs {

struct ResourcesManifestData;

/// What "ResourcesManifest.cfg" holds: every bundle and scene of a pack. Maps keep the file's order.
struct ResourcesManifestRawData {
  struct AssetBundle {
    static void Describe(Fields<AssetBundle>& fields);
    /// A line break, the name, "Size:" and "Crc:" in upper-case hexadecimal, each on a line of its own.
    std::string ToString() const;

    std::string AssetBundleName;
    std::vector<std::string> Assets;
    std::vector<std::string> Scenes;
    int64_t Size = 0;
    /// The preload group; a bundle that names none falls into the last.
    int32_t LoadOrder = 255;
    /// Shipped inside the app.
    bool IsEmbeded = false;
    int64_t CompressSize = 0;
    /// The server holds the bundle compressed.
    bool IsCompress = false;
    uint32_t Crc = 0;
  };

  struct Scene {
    static void Describe(Fields<Scene>& fields);

    std::string SceneLevelName;
    std::string ScenePath;
    std::string SceneConfigPath;
  };

  static void Describe(Fields<ResourcesManifestRawData>& fields);

  /// The binary object stream first, then JSON text; none when neither gives a record.
  static std::shared_ptr<ResourcesManifestRawData> Load(const std::string& fileName);
  /// The binary object stream only; decoding errors are logged.
  static std::shared_ptr<ResourcesManifestRawData> LoadContent(std::string_view content);

  ResourcesManifestData Build() const;

  uint32_t Version = 0;
  std::vector<std::pair<std::string, AssetBundle>> AssetBundles;
  std::vector<std::pair<std::string, Scene>> Scenes;
};

}  // namespace packs
