#include "packs/install.h"

#include "packs/asset_bundle_manager.h"
#include "packs/asset_bundle_sub_game_manager.h"
#include "packs/background_res_manager.h"
#include "packs/extend_res_manager.h"
#include "packs/game_downloader.h"
#include "packs/game_downloader_manager.h"
#include "packs/main_app_launch.h"
#include "packs/package_downloader.h"

namespace packs {

void InstallPacks() {
  RegisterComponents<AssetBundleManager, AssetBundleSubGameManager, MainAppLaunch, BackgroundResManager,
                     ExtendResManager, GameDownloader, GameDownloaderManager, PackageDownloader>();
}

}  // namespace packs
