#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/fields.h"

namespace packing {

/// One bundle of a pack as its source describes it.
struct BundleSource {
  static void Describe(engine::Fields<BundleSource>& fields);

  /// The file name inside the pack's own folder: "launch" becomes the bundle "mainapp/launch".
  std::string Name;
  /// Files laid out as in the packaged folder: "templates/GameLaunch.yaml", "scenes/Intro.yaml".
  std::vector<std::string> Files;
  /// Other bundles of this pack or of the main app, by full name.
  std::vector<std::string> Dependencies;
  int32_t LoadOrder = 255;
  bool IsEmbeded = true;
};

/// A pack's source: "assets/packs/<pack>/pack.yaml", beside the files that it lists.
struct PackSource {
  static void Describe(engine::Fields<PackSource>& fields);

  uint32_t Version = 1;
  std::vector<BundleSource> Bundles;
};

/// Writes a pack: the manifest bundle "AssetBundle", "ResourcesManifest.cfg" and one zip per bundle, below
/// `root`/<pack>. A template "templates/X.yaml" becomes the asset "<root>Prefabs/X.prefab", a scene "scenes/X.yaml"
/// the scene X at "<root>Scenes/X.yaml", and any other file "<root><file>", where the root is "Assets/MainApp/" for
/// the main app and "Assets/Game/<pack>/" for a sub game.
class PackBuilder {
 public:
  using FileReader = std::function<std::string(const std::string& file)>;

  static void Write(const std::string& pack, const PackSource& source, const FileReader& readFile,
                    const std::filesystem::path& root);
  /// Every "<pack>/pack.yaml" below the folder. Throws on a faulty source.
  static void WriteAll(const std::filesystem::path& sources, const std::filesystem::path& root);
  /// The asset path of a file of a pack, as the manifest lists it (assets in lower case).
  static std::string AssetPathOf(const std::string& pack, const std::string& file);
};

}  // namespace packing
