/*
 * Registers the core's components by type, then tells the journal which save files it may write
 * when it finishes an interrupted step. Each record is admitted under its own file name and again
 * under that name with the suffix of its good copy. The names are listed by hand except for the
 * islands', so a new kind of record file has to be added here as well.
 */
#include "core/install.h"

#include "core/camera/camera_controller.h"
#include "core/contacts/collider_events.h"
#include "core/delivery/asset_delivery_prefab_loader.h"
#include "core/input/ground.h"
#include "core/input/input_manager.h"
#include "core/saves/character/character_data.h"
#include "core/saves/clothes/clothes_data.h"
#include "core/saves/home/home_island_data.h"
#include "core/saves/island/island_data.h"
#include "core/saves/progress/achievement_data.h"
#include "core/saves/save_file.h"
#include "core/saves/wallet/character_wallet_data.h"
#include "core/scene_flow/black_fader.h"
#include "core/scene_flow/intro_button_controller.h"
#include "core/scene_flow/launch_scene_script.h"
#include "core/scene_flow/loading_canvas.h"
#include "core/scene_flow/menu_controller.h"
#include "core/sound/sound_interface.h"
#include "core/wallet/wallet.h"
#include "engine/storage/journal.h"

namespace core {

void InstallCore() {
  RegisterComponents<LaunchSceneScript, MenuController, IntroButtonController, LoadingCanvas, BlackFader>();
  RegisterComponents<InputManager, Ground, CameraController, ColliderEvents>();
  RegisterComponents<AssetDeliveryPrefabLoader, EnvironmentPreparation>();
  RegisterComponents<SoundInterface, Wallet>();
  // A step that a kill cut short is finished only over the files that steps write: the records' and their good copies.
  const auto admit = [](const std::string& name) {
    Journal::Admit(name);
    Journal::Admit(name + std::string(SaveFile::GOOD_SUFFIX));
  };
  // A braced list in a loop needs one element type, hence the conversion of the wallet's constant
  // to a string.
  for (const std::string& name : {CharacterData::FileName(), HomeIslandData::FileName(), AchievementData::FileName(),
                                  ClothesData::FileName(), std::string(CharacterWalletData::STREAM_FILE_NAME)})
    admit(name);
  for (const Island island : EnumValues<Island>()) {
    // Home is left out because its record has a class and a file name of its own, admitted above.
    if (island != Island::Home) admit(IslandData::FileName(EnumName(island)));
  }
}

}  // namespace core
