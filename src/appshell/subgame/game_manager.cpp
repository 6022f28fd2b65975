/*
 * Runs a sub game's start as a routine: it sets the resource folder, relaunches the pack manager,
 * waits for the launch to finish and then calls the listener, if one is set.
 */
#include "appshell/subgame/game_manager.h"

#include "packs/asset_bundle_sub_game_manager.h"
#include "packs/resources_manager.h"

namespace appshell {

void GameManager::StartGame(const std::string& gameName, BundleNamesFunc extendedEmbedSubGameAssetBundleNames,
                            BundleNamesFunc extendedEmbedMainAppAssetBundleNames) {
  StartRoutine(StartGameAsync(gameName, std::move(extendedEmbedSubGameAssetBundleNames),
                              std::move(extendedEmbedMainAppAssetBundleNames)));
}

Routine GameManager::StartGameAsync(std::string gameName, BundleNamesFunc /*moreSubGameAssetBundleNamesFunc*/,
                                    BundleNamesFunc /*moreMainAppAssetBundleNamesFunc*/) {
  packs::ResourcesManager::SetGameFolderName(gameName);
  const Ref<packs::AssetBundleSubGameManager> pack = packs::AssetBundleSubGameManager::Instance();
  if (pack) pack->Relaunch(gameName, false);
  // Without a pack manager the wait ends at once, so the listener is still called, after the frame
  // that follows.
  co_await Until([pack] { return !pack || pack->WaitForLaunch(); });
  co_await NextFrame();
  if (OnStartGameCallback) OnStartGameCallback();
}

}  // namespace appshell
