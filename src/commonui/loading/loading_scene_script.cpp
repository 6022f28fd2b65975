/*
 * Runs a scene change as one routine on an object inside the loading scene. The static Load only
 * records the request and adds that scene; the component that comes with it then reads the names
 * and the wait from the static fields, which is why one change at a time is the rule.
 */
#include "commonui/loading/loading_scene_script.h"

#include "appshell/bridge/ov_native.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"

namespace commonui {
namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr float PROGRESS_SECONDS = 0.3f;

}  // namespace

void LoadingSceneScript::Describe(Fields<LoadingSceneScript>& fields) {
  fields.Optional("ProgressBar", &LoadingSceneScript::ProgressBar);
}

void LoadingSceneScript::Load(std::string_view sceneName, std::string_view loadingSceneName, float loadingWait) {
  if (IsLoading) return;
  IsLoading = true;
  LoadingWait = loadingWait;
  TargetSceneName = sceneName;
  LoadingSceneName = loadingSceneName;
  // Read before the loading scene is added, while the scene to be dropped is still the active one.
  CurrentSceneName = Scenes::Active().Name();
  Scenes::Load(loadingSceneName, LoadMode::Additive);
}

void LoadingSceneScript::Started() { StartRoutine(Run()); }

Routine LoadingSceneScript::Run() {
  // The routine lives on this object and has to outlast the scenes that it unloads and opens, or
  // the fade out and the release of IsLoading would not be reached.
  Owner().KeepAcrossLoads();
  appshell::OVNative::Instance().OnRewardedVideoClose.Add(this, &LoadingSceneScript::OnRewardedVideoClose);
  const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
  group->alpha = 0;
  co_await Tween::Fade(group, 1, FADE_SECONDS);

  if (CheckShouldShowAds()) PlayAds();
  if (!CurrentSceneName.empty()) Scenes::Unload(CurrentSceneName);
  DoGarbageCollection();
  co_await Seconds(LoadingWait);
  // An ad started above runs during the wait, so the two overlap: a wait of 1 second and an ad of
  // 3 hold the change for about 3 seconds, not 4.
  co_await Until([] { return !IsAdPlaying; });

  if (const auto loading = Scenes::LoadAsync(TargetSceneName)) co_await Until([loading] { return loading->IsDone(); });
  co_await Tween::Fade(group, 0, FADE_SECONDS);
  if (const auto unloading = Scenes::Unload(LoadingSceneName)) {
    co_await Until([unloading] { return unloading->IsDone(); });
  }
  // Released only after the unloading is done, so a new change cannot add the loading scene while
  // the old one is still going.
  IsLoading = false;
  Owner().Destroy();
}

void LoadingSceneScript::DoGarbageCollection() {
  // Assets free themselves with their last user, and there is no collector to run.
  DoScriptGarbageCollection();
}

void LoadingSceneScript::ProgressTo(float p) {
  if (!ProgressBar) return;
  Tween::Value(ProgressBar, ProgressBar->Value(), p, PROGRESS_SECONDS,
               [bar = ProgressBar](float value) { bar->SetValue(value); });
}

}  // namespace commonui
