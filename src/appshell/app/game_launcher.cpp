/*
 * Runs a start from content packs as one coroutine: the bridge object, loading from bundles, the
 * main app's pack, packages fetched earlier, the launch content and last the debug switches. Each
 * co_await holds back the steps after it, which rely on what it waited for. If the launch template
 * is missing, the launch scene is loaded instead.
 */
#include "appshell/app/game_launcher.h"

#include "appshell/bridge/ov_application.h"
#include "appshell/debug/runtime_debug.h"
#include "baselib/settings/setting_reader.h"
#include "engine/net/debug_console.h"
#include "packs/asset_bundle_manager.h"
#include "packs/background_res_manager.h"
#include "packs/resources_manager.h"
#include "packs/scene_resources_manager.h"

namespace appshell {

void GameLauncher::Describe(Fields<GameLauncher>&) {}

void GameLauncher::Started() { StartRoutine(StartUp()); }

Routine GameLauncher::StartUp() {
  // OVApplication survives scene loads, so one may already be there; a second would log an error
  // and destroy itself.
  if (!Scenes::FindComponent<OVApplication>()) {
    if (const auto bridge = packs::BuiltInResources::Load<Template<>>(BRIDGE_RESOURCE)) bridge->Instantiate();
  }
  const auto settings = baselib::SettingReader::ScriptableObject();
  if (settings) settings->IsNeedHotFix = true;
  // Outside the editor, which this always is, everything comes from bundles.
  packs::SceneResourcesManager::LoadPattern = std::make_shared<packs::AssetBundleLoadPattern>();
  packs::ResourcesManager::LoadPattern = std::make_shared<packs::AssetBundleLoadPattern>();

  // Nothing else launches the main app's pack, and the wait below would never end without it.
  packs::AssetBundleManager::Instance()->Relaunch();
  // Asked again and again until it returns true, as the launch template further down is loaded
  // from this pack.
  co_await Until([] { return packs::AssetBundleManager::Instance()->WaitForLaunch(); });
  // Packages fetched in an earlier run go into place before any launch content is made.
  co_await packs::BackgroundResManager::CheckTaskFinished();

  const auto launch = packs::ResourcesManager::LoadMainAppResource(packs::AssetType<Template<>>{}, LAUNCH_TEMPLATE);
  if (launch) {
    launch->Instantiate();
  } else {
    Log::Error("The main app's pack has no {}: opening {} instead", LAUNCH_TEMPLATE, LAUNCH_SCENE);
    Scenes::Load(LAUNCH_SCENE);
  }

  // With no settings object the log counts as switched off.
  const bool isLogEnabled = settings && settings->IsLogEnabled;
  // Sent ahead of SetEnabled, so that the notice does not depend on the very state it announces.
  Log::Error("{}", isLogEnabled ? "SettingAsset中日志已开启，上线包请关闭！！"
                                : "SettingAsset中日志已关闭，需要调试请打开！！");
  Log::SetEnabled(isLogEnabled);
  // An empty sequence is filled in on the settings object itself; without an object the same
  // default goes to the command directly.
  if (settings && settings->CommandPostions.empty()) settings->CommandPostions = DEFAULT_LOG_SEQUENCE;
  RuntimeDebug::CreateRuntimeCommand("LogSwitcher", settings ? settings->CommandPostions : DEFAULT_LOG_SEQUENCE,
                                     [](bool isEnabled) { Log::SetEnabled(isEnabled); });
  // This switch drives the log as well: turning the console off also turns the log off, even if
  // LogSwitcher had turned it on.
  RuntimeDebug::CreateRuntimeCommand("ConsoleServerSwitcher", CONSOLE_SEQUENCE, [](bool isEnabled) {
    Log::SetEnabled(isEnabled);
    if (isEnabled) {
      DebugConsole::Start(DebugConsole::DEFAULT_PORT, true);
    } else {
      DebugConsole::Stop();
    }
  });
}

}  // namespace appshell
