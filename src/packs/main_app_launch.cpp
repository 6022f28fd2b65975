/*
 * Loads the scene named in its `scene` field as soon as the component starts.
 */
#include "packs/main_app_launch.h"

#include "engine/scene/scenes.h"

namespace packs {

void MainAppLaunch::Describe(Fields<MainAppLaunch>& fields) { fields.Optional("scene", &MainAppLaunch::scene); }

void MainAppLaunch::Started() { Scenes::Load(scene); }

}  // namespace packs
