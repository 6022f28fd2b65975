/*
 * Feeds arbitrary bytes to the manifest readers and runs the look-ups on any record that comes
 * out. The mutator starts from valid manifests, so that changed inputs get deeper into the parsers
 * than random bytes would. The JSON reader gets its turn only when LoadContent gives nothing.
 */
#include "baselib/serializers/simple_binary_serializer.h"
#include "baselib/serializers/simple_json_reader.h"
#include "engine/storage/json_mapping.h"
#include "packs/resources_manifest.h"

extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t maxSize);

namespace {

packs::ResourcesManifestRawData Sample() {
  packs::ResourcesManifestRawData record;
  record.Version = 3;
  record.AssetBundles.push_back({"p/a", {.AssetBundleName = "p/a", .Assets = {"x.png"}, .Scenes = {"S.yaml"}}});
  record.Scenes.push_back({"S", {.SceneLevelName = "S", .ScenePath = "S.yaml"}});
  return record;
}

}  // namespace

/// Short inputs start again from a sound manifest, in either encoding.
extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t maxSize, unsigned seed) {
  if (size < 8) {
    // An odd seed gives the binary stream, an even one JSON.
    const std::string sound = seed % 2 ? engine::ToNrbf(Sample()) : engine::ToJson(Sample());
    // The copy stops at maxSize and returns the count it wrote, so a sample longer than the buffer
    // is cut short.
    size = sound.copy(data, maxSize);
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

// Both encodings, then every look-up over whatever they gave. Nothing may throw or crash.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  const std::string_view bytes(data, size);
  std::shared_ptr<packs::ResourcesManifestRawData> raw = packs::ResourcesManifestRawData::LoadContent(bytes);
  if (!raw) {
    if (auto fromText = baselib::SimpleJsonReader::ReadFromString<packs::ResourcesManifestRawData>(bytes)) {
      raw = std::make_shared<packs::ResourcesManifestRawData>(std::move(*fromText));
    }
  }
  if (!raw) return 0;
  const packs::ResourcesManifest manifest(raw);
  for (const auto& [name, bundle] : raw->AssetBundles) {
    manifest.GetAssetBundleCrc(name);
    // Each name is copied, because the look-up writes the name it ended on back into its argument.
    for (std::string asset : bundle.Assets) manifest.GetAllAssetBundleName(asset);
  }
  for (const auto& [name, scene] : raw->Scenes) manifest.GetAssetBundleNameBySceneLevelName(name);
  manifest.GetSameLoadOrderAssetBundles(255, true);
  return 0;
}
