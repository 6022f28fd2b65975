/*
 * Takes asset bundles from the pack builder through loading, lookup and unloading, and reads the
 * pack's manifest. Most tests start from BuildPack, which writes three small bundles chained by
 * dependencies into the temporary folder, then open them from a file or from memory. The rest
 * cover input that must be refused, entries that unpack to too much, and a manifest that stays
 * usable after the bundle it came in is gone.
 */
#include "engine/bundles/asset_bundle.h"
#include "engine/storage/archive/zip_writer.h"
#include "engine/storage/crypto/checksum.h"
#include "engine/storage/file.h"
#include "packs/common.h"
#include "packs/pack_builder.h"
#include "support/engine_test.h"

namespace packs {
namespace {

using packing::PackBuilder;
using testing::ElementsAre;

// Returns the pack's folder. The bundles lie one level deeper under the pack's name again, so base
// is at packs/mainapp/mainapp/base.
std::filesystem::path BuildPack() {
  const auto root = test::TemporaryFolder() / "packs";
  packing::PackSource source{.Version = 2};
  source.Bundles.push_back({.Name = "base", .Files = {"templates/Bundled/Sign.yaml", "text/note.txt"}});
  source.Bundles.push_back({.Name = "mid", .Files = {"text/mid.txt"}, .Dependencies = {"mainapp/base"}});
  // Dependencies carry the pack's prefix, while Name does not. Only the direct one is given: top
  // names mid, and base has to be found by way of mid.
  source.Bundles.push_back({.Name = "top", .Files = {"scenes/BundledDock.yaml"}, .Dependencies = {"mainapp/mid"}});
  const std::map<std::string, std::string> files = {
      {"templates/Bundled/Sign.yaml", "name: Sign\n"},
      {"text/note.txt", "hello"},
      {"text/mid.txt", "mid"},
      {"scenes/BundledDock.yaml", "- {name: Pier}\n"},
  };
  // The builder asks for each file's content through the callback, and at throws for a path
  // missing from the map.
  PackBuilder::Write(
      "mainapp", source, [&](const std::string& file) { return files.at(file); }, root);
  return root / "mainapp";
}

TEST(Bundle, LoadsItsAssetsThroughTheUsualLoadersUntilUnloaded) {
  const auto pack = BuildPack();
  EXPECT_FALSE(Template<>::Find("Bundled/Sign"));
  const auto bundle = AssetBundle::LoadFromFile(pack / "mainapp/base");
  ASSERT_TRUE(AssetBundle::IsLive(bundle));
  bundle->SetName("mainapp/base");
  // Asset names are lower-cased and carry the pack's name, and a template's folder and extension
  // change: templates/Bundled/Sign.yaml becomes prefabs/bundled/sign.prefab. Contains ignores
  // case.
  EXPECT_THAT(bundle->GetAllAssetNames(),
              ElementsAre("assets/mainapp/prefabs/bundled/sign.prefab", "assets/mainapp/text/note.txt"));
  EXPECT_TRUE(bundle->Contains("Assets/MainApp/Prefabs/Bundled/Sign.prefab"));
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("assets/mainapp/text/note.txt")->bytes, "hello");
  // Asking for an asset as the wrong type gives null and does not throw.
  EXPECT_FALSE(bundle->LoadAsset<Template<>>("assets/mainapp/text/note.txt"));
  const auto sign = bundle->LoadAsset<Template<>>("assets/mainapp/prefabs/bundled/sign.prefab");
  ASSERT_TRUE(sign);
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);

  // Unload(false) ends the bundle and hides its templates from Find, but a template already loaded
  // can still be instantiated.
  bundle->Unload(false);
  EXPECT_FALSE(AssetBundle::IsLive(bundle));
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  EXPECT_FALSE(Template<>::Find("Bundled/Sign"));
  EXPECT_EQ(sign->Instantiate()->name, "Sign");
  // The handle outlives the unloading, so a second Unload and later queries on it must be
  // harmless.
  bundle->Unload(true);
  EXPECT_FALSE(bundle->Contains("assets/mainapp/text/note.txt"));
}

TEST(Bundle, ScenesOfALoadedBundleOpenByName) {
  const auto pack = BuildPack();
  const auto bundle = AssetBundle::LoadFromFile(pack / "mainapp/top");
  ASSERT_TRUE(bundle);
  // Scene paths keep their case, unlike asset names. The scene then opens by its bare file name.
  EXPECT_THAT(bundle->GetAllScenePaths(), ElementsAre("Assets/MainApp/Scenes/BundledDock.yaml"));
  test::LoadScene("BundledDock");
  EXPECT_TRUE(Object::Find("Pier"));
}

TEST(Bundle, RefusesDamageAndAWrongCrc) {
  const auto pack = BuildPack();
  const std::string bytes = ReadFile(pack / "mainapp/base");
  // Flipping the lowest bit gives a checksum sure to differ from the right one. The same bytes
  // load below with the correct value, so the checksum alone causes this refusal.
  EXPECT_FALSE(AssetBundle::LoadFromMemory(bytes, Crc32(bytes) ^ 1));
  EXPECT_FALSE(AssetBundle::LoadFromMemory("not a zip"));
  EXPECT_FALSE(AssetBundle::LoadFromFile(pack / "mainapp/none"));
  const auto plainZip = test::TemporaryFolder() / "plain.zip";
  ZipWriter writer(plainZip);
  writer.Add("a.txt", "a");
  writer.Finish();
  // A well-formed zip is not enough: this one has none of what the pack builder puts into a
  // bundle.
  EXPECT_FALSE(AssetBundle::LoadFromFile(plainZip));
  const auto good = AssetBundle::LoadFromMemory(bytes, Crc32(bytes));
  EXPECT_TRUE(good);
}

// A bundle may come from the data folder, put there by anyone: a few MiB of it can unpack to GiB.
TEST(Bundle, WhatAnEntryUnpacksToAndWhatTheParserIsGivenAreBounded) {
  const auto root = test::TemporaryFolder() / "packs";
  packing::PackSource source{.Version = 2};
  source.Bundles.push_back({.Name = "huge", .Files = {"templates/Bundled/Long.yaml", "text/long.txt"}});
  PackBuilder::Write(
      "mainapp", source,
      [](const std::string& file) {
        // The template is valid YAML with a comment of 17 MiB of spaces (17 << 20 is 17,825,792
        // bytes), and the text is one byte over the read limit. Both compress to very little, so
        // the bundle file itself stays small.
        return file.ends_with(".yaml") ? "name: Long\n#" + std::string(17 << 20, ' ') + "\n"
                                       : std::string(MAX_READ_BYTES + 1, 'x');
      },
      root);
  const auto bundle = AssetBundle::LoadFromFile(root / "mainapp/mainapp/huge");
  ASSERT_TRUE(bundle);
  bundle->SetName("mainapp/huge");
  // The two limits show differently: an oversized text gives null, while an oversized template
  // throws LoadError.
  EXPECT_FALSE(bundle->LoadAsset<TextAsset>("assets/mainapp/text/long.txt"));
  EXPECT_THROW(bundle->LoadAsset<Template<>>("assets/mainapp/prefabs/bundled/long.prefab"), LoadError);
  bundle->Unload(true);
}

TEST(Bundle, ThePackManifestListsTransitiveDependenciesAndOutlivesItsBundle) {
  const auto pack = BuildPack();
  const auto manifest = Common::LoadMainManifestByPath((pack / "AssetBundle").string());
  ASSERT_TRUE(manifest);
  // The loader has already unloaded the bundle that held the manifest, so the manifest must own
  // its data.
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  EXPECT_THAT(manifest->GetAllAssetBundles(), ElementsAre("mainapp/base", "mainapp/mid", "mainapp/top"));
  // Nearest dependencies come first: mid directly, then base through mid. An unknown name gives an
  // empty list, and further down an invalid hash.
  EXPECT_THAT(manifest->GetAllDependencies("mainapp/top"), ElementsAre("mainapp/mid", "mainapp/base"));
  EXPECT_THAT(manifest->GetAllDependencies("mainapp/elsewhere"), testing::IsEmpty());
  const Hash128 hash = manifest->GetAssetBundleHash("mainapp/mid");
  EXPECT_TRUE(hash.IsValid());
  // The hash is that of the bundle file's bytes, so a change in them shows as a new hash.
  EXPECT_EQ(hash, Hash128::Of(ReadFile(pack / "mainapp/mid")));
  EXPECT_EQ(Hash128::Parse(hash.ToString()), hash);
  EXPECT_FALSE(manifest->GetAssetBundleHash("mainapp/elsewhere").IsValid());
  EXPECT_FALSE(Common::LoadMainManifestByPath((pack / "Nothing").string()));

  // From a the walk reaches b, and b leads back to a and on to c. It has to stop at names already
  // seen and leave out the start itself, which gives b, c.
  const auto cycle = AssetBundleManifest::FromDirectDependencies(
      {{.Name = "a", .Dependencies = {"b"}}, {.Name = "b", .Dependencies = {"a", "c"}}});
  EXPECT_THAT(cycle.GetAllDependencies("a"), ElementsAre("b", "c"));
}

}  // namespace
}  // namespace packs
