#include "packs/asset_bundle_manager.h"

#include <filesystem>

#include "baselib/settings/setting_reader.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "packs/local_game_state_info.h"

namespace packs {

void AssetBundleManager::Launch() {
  SetReady(false);
  IsLaunching = true;
  ErrorCode = emErrorCode::None;
  GamePackName = MAIN_APP_PACK;
  StopAllRoutines();
  ClearErrorCache();
  StartRoutine(Preprocess(false));
  // The stop ended the scheduler's loop too; requests queued before it wait for the new one.
  if (_downloader) StartRoutine(_downloader->Run(Ref<Component>(this)));
}

void AssetBundleManager::ClearErrorCache() {
  const auto settings = baselib::SettingReader::ScriptableObject();
  if (!settings || !settings->IsClearCache || Preferences::GetInt(IsCacheClearedKey(), 0) != 0) return;
  namespace fs = std::filesystem;
  std::error_code ignored;
  const bool exists = fs::exists(Common::PATH(), ignored);
  Log::Info("Delete cached assetbundle: {}", exists ? "True" : "False");
  if (exists) fs::remove_all(Common::PATH(), ignored);
  for (const std::string& game : LocalGameStateInfo::Instance().GetGameList()) {
    // The names come from a file outside the app's own making: each must name a folder inside the temporary one.
    if (!Common::IsSafeName(game)) continue;
    const fs::path folder = Folders::Temporary() / game;
    if (fs::exists(folder, ignored)) fs::remove_all(folder, ignored);
  }
  Preferences::SetInt(IsCacheClearedKey(), 1);
}

}  // namespace packs
