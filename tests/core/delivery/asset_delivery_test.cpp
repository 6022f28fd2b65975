/*
 * Opens a scene with a delivery loader for a given platform and list of bundles, then judges the
 * loader by the objects placed and the lines logged. A pack held in memory stands for one already
 * delivered, and must be registered before the scene opens.
 */
#include "core/delivery/play_asset_delivery_manager.h"
#include "core/install.h"
#include "support/engine_test.h"

namespace core {
namespace {

using testing::Contains;

/// A pack holding a single file.
class OneFilePack final : public AssetSource {
 public:
  OneFilePack(std::string path, std::string contents) : m_path(std::move(path)), m_contents(std::move(contents)) {}

  bool Contains(std::string_view path) const override { return path == m_path; }
  std::optional<std::string> Read(std::string_view path) const override {
    return Contains(path) ? std::optional(m_contents) : std::nullopt;
  }
  // The folder asked for is ignored: the one path is listed whatever the argument.
  std::vector<std::string> List(std::string_view) const override { return {m_path}; }

 private:
  std::string m_path;
  std::string m_contents;
};

void OpenIsland(std::string_view platform, std::string_view bundles) {
  InstallCore();
  test::LoadSceneText(
      fmt::format("- {{name: Loader, AssetDeliveryPrefabLoader: {{targetPlatform: {}, "
                  "loadableBundles: {}}}}}",
                  platform, bundles));
  // The loader gets three frames to finish before the tests look at its objects and its log.
  test::StepFrames(3);
}

TEST(AssetDelivery, APackAtHandHasItsTemplatesPlacedAndAMissingOneReported) {
  PlayAssetDeliveryManager::AddLoadedAssetBundle(
      "palms", std::make_shared<OneFilePack>("templates/Delivered/Palm.yaml", "name: Palm"));
  OpenIsland("Android",
             "[{assetBundleName: palms, prefabs: [{path: templates/Delivered/Palm.yaml}, "
             "{path: templates/Delivered/Gone.yaml}]}]");

  EXPECT_TRUE(Object::Find("Palm"));
  EXPECT_THAT(test::LoggedLines(), Contains("palms is already loaded!"));
  EXPECT_THAT(test::LoggedLines(), Contains("Object loaded successfully: templates/Delivered/Palm.yaml"));
  EXPECT_THAT(test::LoggedLines(),
              Contains("LOADING ERROR: Tried to load non existing asset  templates/Delivered/Gone.yaml"));
}

TEST(AssetDelivery, OnlyAnAndroidBuildAsksForPacksAndReportsItsAssets) {
  for (const char* platform : {"iOS", "Amazon", "Android"}) {
    SCOPED_TRACE(platform);
    // The log keeps the lines of the earlier platforms, so the count taken here marks where this
    // platform's own lines begin.
    const std::size_t before = test::LoggedLines().size();
    OpenIsland(platform, "[{assetBundleName: rocks, prefabs: [{path: templates/Rock.yaml}]}]");
    const std::vector<std::string> logged(test::LoggedLines().begin() + static_cast<std::ptrdiff_t>(before),
                                          test::LoggedLines().end());
    const bool isAndroid = std::string_view(platform) == "Android";
    // Exactly one line on Android and none elsewhere, so asking twice for the same pack fails as
    // well.
    EXPECT_EQ(std::ranges::count(logged, "rocks checking..."), isAndroid ? 1 : 0);
    EXPECT_EQ(std::ranges::count(logged, "Test Island assets for Android loaded successfully"), isAndroid ? 1 : 0);
  }
}

TEST(AssetDelivery, APackThatIsNotThereIsPreloadedWithoutAnAnswer) {
  bool answered = false;
  PlayAssetDeliveryManager::PreloadAssetBundle("rocks", [&](bool) { answered = true; });
  test::StepFrames(3);
  // The callback is left uncalled, even with false, so a caller must not wait for it.
  EXPECT_FALSE(answered);
  EXPECT_THAT(test::LoggedLines(), Contains("Preloading asset bundle: rocks"));
}

}  // namespace
}  // namespace core
