/*
 * Loads scenes singly or on top of another, and closes them again, with its state shared in static
 * members. A request checks the name, stores the callback and starts the load;
 * SceneFinishedLoading then activates the scene and raises the callback. An additive load first
 * switches off the roots of the scene below, and Close can switch them back on. StartLoadingAsync
 * holds a loaded scene back until FinishLoadingAsync lets it activate. A filled target name
 * refuses additive loads, and a cached operation refuses a new held load or a close.
 */
#include "core/scene_flow/scene_loader.h"

#include <utility>

#include "appshell/ads/ad_utils.h"
#include "core/foundation/yielder.h"

namespace core {

void SceneLoader::Initialize() {
  static bool isInitialized = false;
  // PrepareLoad comes here for every load; the exchange yields false only the first time, so the
  // listener is added once.
  if (!std::exchange(isInitialized, true)) Scenes::OnActiveChanged.Add([] { OnSceneLoadedAlways.Raise(); });
}

bool SceneLoader::CanLoad(std::string_view name) {
  if (Scenes::Exists(name)) return true;
  Log::Info("Tried to load non existing scene: {}", name);
  return false;
}

void SceneLoader::BeginRequest(std::string_view name, Callback onSceneLoaded) {
  s_currentTargetScene = name;
  // A new request replaces the callback of an earlier one that has not been raised yet.
  OnSceneLoaded.Clear();
  OnSceneLoaded.Add(std::move(onSceneLoaded));
}

bool SceneLoader::LoadSceneSimple(std::string_view name, Callback onSceneLoaded) {
  if (!CanLoad(name)) return false;
  BeginRequest(name, std::move(onSceneLoaded));
  Load(LoadMode::Single);
  return true;
}

bool SceneLoader::LoadSceneAdditive(std::string_view name, Callback onSceneLoaded, bool isAsync, bool loadWhenReady) {
  if (s_currentTargetScene.empty()) return OpenAdditive(name, {}, std::move(onSceneLoaded), isAsync, loadWhenReady);
  Log::Info("Tried to load multiple additive scenes: {} and {}", name, s_currentTargetScene);
  return false;
}

bool SceneLoader::LoadSceneAdditive(std::string_view name, std::vector<Ref<Object>> excludeFromDisabling,
                                    Callback onSceneLoaded, bool isAsync, bool loadWhenReady) {
  if (s_currentTargetScene.empty()) {
    return OpenAdditive(name, excludeFromDisabling, std::move(onSceneLoaded), isAsync, loadWhenReady);
  }
  Log::Info("Tried to load multiple additive scenes: {}", name);
  return false;
}

bool SceneLoader::OpenAdditive(std::string_view name, const std::vector<Ref<Object>>& excludedObjects,
                               Callback onSceneLoaded, bool isAsync, bool loadWhenReady) {
  if (!CanLoad(name)) return false;
  BeginRequest(name, std::move(onSceneLoaded));
  SaveSceneState(excludedObjects);
  if (isAsync) {
    LoadAsync(LoadMode::Additive, loadWhenReady);
  } else {
    Load(LoadMode::Additive);
  }
  return true;
}

void SceneLoader::PrepareLoad() {
  Initialize();
  // Removed before it is added, so that repeated loads never leave the handler registered twice.
  Scenes::OnLoaded.Remove(SceneFinishedLoading);
  Scenes::OnLoaded.Add(SceneFinishedLoading);
  // Taken before the load, because SceneFinishedLoading changes the active scene. Close returns to
  // this one.
  s_previousLoadedScene = Scenes::Active();
}

void SceneLoader::Load(LoadMode mode) {
  PrepareLoad();
  // The target is emptied before the load starts, so that a callback raised by the load can ask
  // for an additive scene.
  Scenes::Load(std::exchange(s_currentTargetScene, {}), mode);
}

void SceneLoader::LoadAsync(LoadMode mode, bool loadWhenReady) {
  PrepareLoad();
  const Operation operation = Scenes::LoadAsync(s_currentTargetScene, mode);
  if (loadWhenReady) {
    Routine::StartDetached(WaitForCompletion(operation));
  } else {
    // Held short of activation, and kept for FinishLoadingAsync to release.
    operation->allowActivation = false;
    s_cachedLoadingOperation = operation;
  }
}

void SceneLoader::SceneFinishedLoading(Scene& scene, LoadMode) {
  // Activated first, so that the callbacks already find the new scene active.
  Scenes::SetActive(scene);
  RaiseSceneLoaded();
}

// Emptied before the call, so that a callback may start another load and register its own.
void SceneLoader::RaiseSceneLoaded() { std::exchange(OnSceneLoaded, {}).Raise(); }

void SceneLoader::SaveSceneState(const std::vector<Ref<Object>>& excludedObjects) {
  s_disabledObjects = Scenes::Active().Roots();
  // Roots that were already inactive leave the list, or RestoreSceneState would switch on what was
  // off before. Of an active root, an inactive one and an excluded one, only the first is kept and
  // disabled.
  std::erase_if(s_disabledObjects, [&](const Ref<Object>& root) {
    return !root->IsActive() || std::count(excludedObjects.begin(), excludedObjects.end(), root) > 0;
  });
  for (const Ref<Object>& root : s_disabledObjects) {
    if (root) root->SetActive(false);
  }
}

void SceneLoader::RestoreSceneState() {
  // Taking the list empties it, so a second restore does nothing.
  for (const Ref<Object>& root : std::exchange(s_disabledObjects, {})) {
    if (root) root->SetActive(true);
  }
}

Routine SceneLoader::WaitForCompletion(Operation operation) {
  if (operation) {
    co_await Until([operation] { return operation->IsDone(); });
  } else {
    Log::Info("Scene failed to load async (probably game was closed): {}", s_currentTargetScene);
  }
  // Frees the slot even when there was no operation, so that later loads and closes are not
  // refused.
  s_cachedLoadingOperation = nullptr;
}

void SceneLoader::StartLoadingAsync(std::string_view name, Callback onSceneReadyCallback) {
  // The request is dropped here without its callback being called.
  if (s_cachedLoadingOperation) return;
  if (!CanLoad(name)) return Log::Info("Scene \"{}\" failed to load async (probably game was closed)", name);
  s_currentTargetScene = name;
  LoadAsync(LoadMode::Single, false);
  Routine::StartDetached(WaitUntilReady(s_cachedLoadingOperation, std::move(onSceneReadyCallback)));
}

Routine SceneLoader::WaitUntilReady(Operation operation, Callback onReady) {
  while (operation->Progress() < SceneOperation::READY) co_await Yielder::EndOfFrame;
  if (onReady) onReady();
}

void SceneLoader::FinishLoadingAsync() {
  // With nothing held, this step is skipped, but the target is still cleared and the interstitial
  // still requested.
  if (const Operation held = std::exchange(s_cachedLoadingOperation, nullptr)) held->allowActivation = true;
  s_currentTargetScene.clear();
  appshell::AdUtils::ShowInterstitial(appshell::InterstitialLocation::Default);
}

void SceneLoader::TryOpenLoadedScene() {
  if (s_cachedLoadingOperation) Routine::StartDetached(WaitForCompletion(s_cachedLoadingOperation));
}

bool SceneLoader::TryCloseLoadedScene(Callback onSceneClosed, bool loadPreviousSceneState) {
  if (s_cachedLoadingOperation) {
    Log::Info("Tried to unload scene while async loading operation still executing");
    return false;
  }
  // A second popup's Leave must not unload the island itself.
  if (Scenes::Loaded().size() < 2) return false;
  Routine::StartDetached(Close(std::move(onSceneClosed), loadPreviousSceneState));
  return true;
}

Routine SceneLoader::Close(Callback onSceneClosed, bool loadPreviousSceneState) {
  // While the unload runs, this name refuses additive loads and the cached operation refuses a
  // second close.
  s_currentTargetScene = Scenes::Active().Name();
  if (loadPreviousSceneState) RestoreSceneState();
  s_cachedLoadingOperation = Scenes::Unload(s_currentTargetScene);
  co_await WaitForCompletion(s_cachedLoadingOperation);

  // Cleared before the callbacks, since either may open another additive scene, which a filled
  // target would refuse. They run with the previous scene active again.
  s_currentTargetScene.clear();
  if (s_previousLoadedScene) Scenes::SetActive(*s_previousLoadedScene);
  RaiseSceneLoaded();
  if (onSceneClosed) onSceneClosed();
}

void SceneLoader::ReloadCurrentScene(bool isAdditive) {
  const std::string name = Scenes::Active().Name();
  if (isAdditive) {
    // Loads again only once the unload is done. The roots of the scene below stay disabled and
    // listed, ready for the close that restores them.
    TryCloseLoadedScene([name] { Scenes::Load(name, LoadMode::Additive); }, false);
  } else {
    Scenes::Load(name);
  }
}

}  // namespace core
