#include "packs/install.h"

#include "packs/asset_bundle_manager.h"
#include "packs/asset_bundle_sub_game_manager.h"
#include "packs/main_app_launch.h"

namespace packs {

void InstallPacks() { RegisterComponents<AssetBundleManager, AssetBundleSubGameManager, MainAppLaunch>(); }

}  // namespace packs
