/*
 * Checks how bundle names become paths under the AssetBundle folder and that a bundle counts as
 * ready once its file exists.
 */
#include "appshell/subgame/game_resource_manager.h"

#include "engine/storage/file.h"
#include "engine/storage/folders.h"
#include "support/engine_test.h"

namespace appshell {
namespace {

using namespace engine;

TEST(GameResourceManager, FindsBundlesUnderThePacksRoot) {
  const std::string root = Folders::Persistent().string() + "/AssetBundle/";
  EXPECT_EQ(GameResourceManager::GetAssetBundlePath("scenes/yard", "puzzle"), root + "puzzle/scenes/yard");
  // An empty second argument still leaves its separator, so the path holds two slashes in a row.
  EXPECT_EQ(GameResourceManager::GetAssetBundlePath("yard", ""), root + "/yard");
  EXPECT_FALSE(GameResourceManager::CheckAssetBundleIsReady("yard"));
  std::filesystem::create_directories(root);
  // The file is empty: existence is enough, and the contents are not examined.
  WriteFile(root + "yard", "");
  EXPECT_TRUE(GameResourceManager::CheckAssetBundleIsReady("yard"));
  // The bundle file "yard" exists by now, but that does not make a scene called "Yard" loadable.
  EXPECT_FALSE(GameResourceManager::LoadScene("Yard") || GameResourceManager::CheckIsSceneReady("Yard"));
  EXPECT_FALSE(GameResourceManager::GetSceneAssetBundles("Yard"));
}

}  // namespace
}  // namespace appshell
