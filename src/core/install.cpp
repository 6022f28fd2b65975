#include "core/install.h"

#include "core/camera/camera_controller.h"
#include "core/contacts/collider_events.h"
#include "core/delivery/asset_delivery_prefab_loader.h"
#include "core/input/ground.h"
#include "core/input/input_manager.h"
#include "core/scene_flow/black_fader.h"
#include "core/scene_flow/intro_button_controller.h"
#include "core/scene_flow/launch_scene_script.h"
#include "core/scene_flow/loading_canvas.h"
#include "core/scene_flow/menu_controller.h"
#include "core/sound/sound_interface.h"
#include "core/wallet/wallet.h"

namespace core {

void InstallCore() {
  RegisterComponents<LaunchSceneScript, MenuController, IntroButtonController, LoadingCanvas, BlackFader>();
  RegisterComponents<InputManager, Ground, CameraController, ColliderEvents>();
  RegisterComponents<AssetDeliveryPrefabLoader, EnvironmentPreparation>();
  RegisterComponents<SoundInterface, Wallet>();
}

}  // namespace core
