/*
 * Reads a pack's manifest from a binary stream or JSON text and derives the look-up tables from
 * it. The Describe functions name the stored fields for decoding, and Build then turns the decoded
 * record into a ResourcesManifestData. Build copies the names it needs, so the tables do not
 * depend on the record's lifetime.
 */
#include "packs/resources_manifest_raw_data.h"

#include "baselib/serializers/simple_binary_serializer.h"
#include "baselib/serializers/simple_json_reader.h"
#include "engine/storage/file.h"
#include "packs/resources_manifest_data.h"

namespace packs {

// These strings are the names used in the stored record, so "IsEmbeded" has to keep its spelling.
// As the fields are optional, a renamed one would go unnoticed and leave the member at its
// default.
void ResourcesManifestRawData::AssetBundle::Describe(Fields<AssetBundle>& fields) {
  fields.Optional("AssetBundleName", &AssetBundle::AssetBundleName);
  fields.Optional("Assets", &AssetBundle::Assets);
  fields.Optional("Scenes", &AssetBundle::Scenes);
  fields.Optional("Size", &AssetBundle::Size);
  fields.Optional("LoadOrder", &AssetBundle::LoadOrder);
  fields.Optional("IsEmbeded", &AssetBundle::IsEmbeded);
  fields.Optional("CompressSize", &AssetBundle::CompressSize);
  fields.Optional("IsCompress", &AssetBundle::IsCompress);
  fields.Optional("Crc", &AssetBundle::Crc);
}

// The checksum is not padded: a Crc of 255 prints as "Crc:FF".
std::string ResourcesManifestRawData::AssetBundle::ToString() const {
  return fmt::format("\n{}\nSize:{}\nCrc:{:X}", AssetBundleName, Size, Crc);
}

void ResourcesManifestRawData::Scene::Describe(Fields<Scene>& fields) {
  fields.Optional("SceneLevelName", &Scene::SceneLevelName);
  fields.Optional("ScenePath", &Scene::ScenePath);
  fields.Optional("SceneConfigPath", &Scene::SceneConfigPath);
}

void ResourcesManifestRawData::Describe(Fields<ResourcesManifestRawData>& fields) {
  fields.Optional("Version", &ResourcesManifestRawData::Version);
  fields.Optional("AssetBundles", &ResourcesManifestRawData::AssetBundles);
  fields.Optional("Scenes", &ResourcesManifestRawData::Scenes);
}

std::shared_ptr<ResourcesManifestRawData> ResourcesManifestRawData::Load(const std::string& fileName) {
  const std::string local = Common::ToLocalPath(fileName);
  // A file that is not there gives null quietly, while one that exists but cannot be read is
  // logged below.
  if (!IsFile(local)) return nullptr;
  std::string bytes;
  try {
    bytes = ReadFile(local);
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return nullptr;
  }
  // Text is no object stream: its failure to decode as one is expected and not logged.
  if (auto record = baselib::SimpleBinarySerializer::FromBytes<ResourcesManifestRawData>(bytes, false)) {
    return std::make_shared<ResourcesManifestRawData>(std::move(*record));
  }
  if (auto record = baselib::SimpleJsonReader::ReadFromString<ResourcesManifestRawData>(bytes)) {
    return std::make_shared<ResourcesManifestRawData>(std::move(*record));
  }
  return nullptr;
}

std::shared_ptr<ResourcesManifestRawData> ResourcesManifestRawData::LoadContent(std::string_view content) {
  auto record = baselib::SimpleBinarySerializer::FromBytes<ResourcesManifestRawData>(content);
  return record ? std::make_shared<ResourcesManifestRawData>(std::move(*record)) : nullptr;
}

// If bundles A and B, in this order, both list one asset and one scene, the asset maps to A and B
// but the scene to A alone, since try_emplace keeps the first entry. The tables store
// AssetBundleName, while ResourcesManifest::Find compares entry keys, so the two must agree for a
// name found here to be found there.
ResourcesManifestData ResourcesManifestRawData::Build() const {
  ResourcesManifestData data;
  for (const auto& [name, bundle] : AssetBundles) {
    for (const std::string& asset : bundle.Assets) data.AssetTable[asset].push_back(bundle.AssetBundleName);
    for (const std::string& scene : bundle.Scenes) data.SceneTable.try_emplace(scene, bundle.AssetBundleName);
  }
  return data;
}

}  // namespace packs
