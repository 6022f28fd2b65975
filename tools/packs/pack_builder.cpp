/*
 * Turns pack sources into the folders of zips and manifests that a game loads. WriteAll finds and
 * parses each pack.yaml and hands it to Write with a reader bound to that pack's folder. Write
 * empties the pack's output folder, then zips each bundle with an index from asset paths to zip
 * entries. It gathers sizes, checksums and hashes on the way, and writes the two manifests last,
 * from what it gathered.
 */
#include "packs/pack_builder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/node.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/storage/archive/zip_writer.h"
#include "engine/storage/crypto/checksum.h"
#include "engine/storage/file.h"
#include "engine/storage/json_mapping.h"
#include "engine/storage/safe_file.h"
#include "packs/common.h"
#include "packs/resources_manifest_raw_data.h"

namespace packing {
namespace {

namespace fs = std::filesystem;
using engine::AssetBundle;
using engine::AssetBundleManifest;
using packs::Common;

constexpr std::string_view TEMPLATES = "templates/", SCENES = "scenes/", YAML = ".yaml";

std::string RootOf(const std::string& pack) {
  return pack == "mainapp" ? "Assets/MainApp/" : "Assets/Game/" + pack + "/";
}

// Expects a file that begins with the folder and ends in ".yaml", as its callers have checked:
// "scenes/Intro.yaml" gives "Intro".
std::string StemOf(const std::string& file, std::string_view folder) {
  return file.substr(folder.size(), file.size() - folder.size() - YAML.size());
}

bool IsScene(const std::string& file) { return file.starts_with(SCENES) && file.ends_with(YAML); }

// Builds the zip in a temporary file and reads it back. The process id keeps packers that run side
// by side apart, but calls within one process share the name and must not overlap.
std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
  const fs::path temporary = fs::temp_directory_path() / fmt::format("packer-{}.zip", ::getpid());
  {
    engine::ZipWriter writer(temporary);
    for (const auto& [name, bytes] : entries) writer.Add(name, bytes);
    writer.Finish();
  }
  std::string bytes = engine::ReadFile(temporary);
  fs::remove(temporary);
  return bytes;
}

void Put(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  engine::SafeFile::WriteOrThrow(path, bytes);
}

}  // namespace

void BundleSource::Describe(engine::Fields<BundleSource>& fields) {
  fields.Required("Name", &BundleSource::Name);
  fields.Optional("Files", &BundleSource::Files);
  fields.Optional("Dependencies", &BundleSource::Dependencies);
  fields.Optional("LoadOrder", &BundleSource::LoadOrder);
  fields.Optional("IsEmbeded", &BundleSource::IsEmbeded);
}

void PackSource::Describe(engine::Fields<PackSource>& fields) {
  fields.Optional("Version", &PackSource::Version);
  fields.Optional("Bundles", &PackSource::Bundles);
}

// Scene paths keep their case, while all others become lower case. For "mainapp",
// "scenes/Intro.yaml" gives "Assets/MainApp/Scenes/Intro.yaml", and "templates/GameLaunch.yaml"
// gives "assets/mainapp/prefabs/gamelaunch.prefab".
std::string PackBuilder::AssetPathOf(const std::string& pack, const std::string& file) {
  const std::string root = RootOf(pack);
  if (IsScene(file)) return root + "Scenes/" + StemOf(file, SCENES) + std::string(YAML);
  if (file.starts_with(TEMPLATES) && file.ends_with(YAML)) {
    return Common::ToLower(root + "Prefabs/" + StemOf(file, TEMPLATES) + ".prefab");
  }
  return Common::ToLower(root + file);
}

void PackBuilder::Write(const std::string& pack, const PackSource& source, const FileReader& readFile,
                        const fs::path& root) {
  // Must come before the removal below, because the name becomes part of the path that is emptied.
  // A pack's name has to be in lower case already, whereas a bundle's name is converted.
  if (pack != Common::ToLower(pack) || !Common::IsSafeName(pack)) throw std::runtime_error("bad pack name " + pack);
  const fs::path folder = root / pack;
  // Clears out bundles of an earlier run that the source no longer lists.
  fs::remove_all(folder);

  packs::ResourcesManifestRawData manifest;
  manifest.Version = source.Version;
  std::vector<AssetBundleManifest::Entry> entries;
  for (const BundleSource& bundle : source.Bundles) {
    // A bundle sits a folder below the pack's own, so that emptying a bundle's folder never empties the pack's.
    const std::string name = pack + "/" + Common::ToLower(bundle.Name);
    if (!Common::IsSafeName(bundle.Name)) throw std::runtime_error("bad bundle name " + bundle.Name);

    AssetBundle::Index index;
    packs::ResourcesManifestRawData::AssetBundle record{.AssetBundleName = name};
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& file : bundle.Files) {
      // The zip entry keeps the file's name from the source; the index leads from the asset path
      // to it.
      files.emplace_back(file, readFile(file));
      const std::string path = AssetPathOf(pack, file);
      if (IsScene(file)) {
        index.Scenes.emplace_back(path, file);
        record.Scenes.push_back(path);
        manifest.Scenes.push_back({StemOf(file, SCENES), {.SceneLevelName = StemOf(file, SCENES), .ScenePath = path}});
      } else {
        index.Assets.emplace_back(path, file);
        record.Assets.push_back(path);
      }
    }
    // Added after the loop, when the index holds every file of the bundle.
    files.emplace_back(AssetBundle::INDEX_ENTRY, engine::ToJson(index));
    const std::string bytes = ZipOf(files);
    // The name already starts with the pack, so "launch" of "mainapp" lands in
    // "mainapp/mainapp/launch" below the root.
    Put(folder / name, bytes);

    // Size, checksum and hash describe the finished zip, index included, so they are taken from
    // the very bytes that were written.
    record.Size = static_cast<int64_t>(bytes.size());
    record.Crc = engine::Crc32(bytes);
    record.LoadOrder = bundle.LoadOrder;
    record.IsEmbeded = bundle.IsEmbeded;
    manifest.AssetBundles.emplace_back(name, std::move(record));
    entries.push_back(
        {.Name = name, .Hash = engine::Hash128::Of(bytes).ToString(), .Dependencies = bundle.Dependencies});
  }

  // The manifest is packed like any other bundle, with an index of its one asset, but it lies
  // directly in the pack's folder.
  AssetBundle::Index manifestIndex;
  const std::string manifestName = AssetBundleManifest::ASSET_NAME;
  manifestIndex.Assets.emplace_back(Common::ToLower(manifestName), manifestName);
  Put(folder / "AssetBundle",
      ZipOf({{manifestName, AssetBundleManifest::FromDirectDependencies(std::move(entries)).ToText()},
             {AssetBundle::INDEX_ENTRY, engine::ToJson(manifestIndex)}}));
  // Comes last, so that every bundle it lists is already written.
  Put(folder / "ResourcesManifest.cfg", engine::ToJson(manifest));
}

void PackBuilder::WriteAll(const fs::path& sources, const fs::path& root) {
  std::vector<fs::path> packFolders;
  for (const fs::directory_entry& entry : fs::directory_iterator(sources)) {
    // Looks only at direct subfolders and passes over those without a pack.yaml.
    if (fs::is_regular_file(entry.path() / "pack.yaml")) packFolders.push_back(entry.path());
  }
  // A directory is listed in no particular order; sorting makes every run handle the packs in the
  // same one.
  std::sort(packFolders.begin(), packFolders.end());
  for (const fs::path& packFolder : packFolders) {
    const fs::path description = packFolder / "pack.yaml";
    const engine::Node node = engine::Node::Parse(engine::ReadFile(description), description.string());
    PackSource source;
    engine::LoadInto(source, node);
    // The folder's name serves as the pack's name, and listed files are read relative to that
    // folder. A pack that throws ends the run, and the packs before it stay written.
    Write(
        packFolder.filename().string(), source,
        [&](const std::string& file) { return engine::ReadFile(packFolder / file); }, root);
  }
}

}  // namespace packing
