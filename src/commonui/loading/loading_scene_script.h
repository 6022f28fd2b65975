#pragma once

#include <string>
#include <string_view>

#include "commonui/common.h"

namespace engine {
class Slider;
}  // namespace engine

namespace commonui {

/// Changes scenes by way of a loading scene, which fades in over the old one, drops it, waits a while (and, in a
/// subclass, for an ad), opens the target, fades out and removes itself. Its object carries a canvas group.
class LoadingSceneScript : public Component {
 public:
  static constexpr std::string_view DEFAULT_LOADING_SCENE = "MainApp_LoadingScene";
  static void Describe(Fields<LoadingSceneScript>& fields);

  /// Adds the loading scene over the active one, which it will replace by `sceneName`. Ignored while a change is under
  /// way.
  static void Load(std::string_view sceneName, std::string_view loadingSceneName = DEFAULT_LOADING_SCENE,
                   float loadingWait = 1);

  static inline std::string TargetSceneName;
  static inline std::string CurrentSceneName;
  static inline std::string LoadingSceneName;
  /// The least time, in seconds, between dropping the old scene and opening the target.
  static inline float LoadingWait = 1;
  /// Cleared when the loading scene has gone.
  static inline bool IsLoading = false;
  /// Holds the change before the target opens.
  static inline bool IsAdPlaying = false;

  Ref<Slider> ProgressBar;

 protected:
  void Started() override;

  virtual void DoGarbageCollection();
  /// For a subclass whose scripts collect their own garbage.
  virtual void DoScriptGarbageCollection() {}
  virtual void OnRewardedVideoClose(const std::string& /*getFreeLockKey*/, int /*rewarded*/) {}
  virtual void ProgressTo(float p);
  virtual void PlayAds() {}
  virtual bool CheckShouldShowAds() { return false; }

 private:
  Routine Run();
};

}  // namespace commonui
