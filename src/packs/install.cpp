#include "packs/install.h"

#include "packs/main_app_launch.h"

namespace packs {

void InstallPacks() { RegisterComponents<MainAppLaunch>(); }

}  // namespace packs
