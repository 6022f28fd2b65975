#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/common.h"
#include "engine/scene/scenes.h"

namespace core {

/// Changes scenes for the game: one in place of another, a minigame on top of a sleeping island, or a trip that loads
/// behind the overlay. The operations that give a bool refuse with a log line and change nothing.
class SceneLoader {
 public:
  /// For the next scene to finish loading, whoever asked for it; then it is cleared. Each request replaces it.
  static inline Event<> OnSceneLoaded;
  /// On every change of the active scene.
  static inline Event<> OnSceneLoadedAlways;
  static inline Event<> OnSceneReady;

  static bool LoadSceneSimple(std::string_view name, Callback onSceneLoaded = {});

  /// Opens a scene on top of the active one, whose roots are switched off until it closes. Only one can be open.
  static bool LoadSceneAdditive(std::string_view name, Callback onSceneLoaded, bool isAsync, bool loadWhenReady);
  static bool LoadSceneAdditive(std::string_view name, std::vector<Ref<Object>> excludeFromDisabling,
                                Callback onSceneLoaded, bool isAsync, bool loadWhenReady);
  /// Unloads the scene on top. With loadPreviousSceneState the roots beneath it come back on at once.
  static bool TryCloseLoadedScene(Callback onSceneClosed, bool loadPreviousSceneState);
  static void ReloadCurrentScene(bool isAdditive);

  /// Loads a scene but holds it back until FinishLoadingAsync. Ignored while another is held.
  static void StartLoadingAsync(std::string_view name, Callback onSceneReadyCallback);
  /// Lets the held scene open, and shows an interstitial.
  static void FinishLoadingAsync();
  /// Forgets the held load once something has let it open.
  static void TryOpenLoadedScene();

  template <class... Handler>
  static void AddPersistentEvent(Handler... handler) {
    Initialize();
    OnSceneLoadedAlways.Add(handler...);
  }
  template <class... Handler>
  static void RemovePersistentEvent(Handler... handler) {
    OnSceneLoadedAlways.Remove(handler...);
  }

 private:
  using Operation = std::shared_ptr<SceneOperation>;

  static void Initialize();
  static bool CanLoad(std::string_view name);
  static void BeginRequest(std::string_view name, Callback onSceneLoaded);
  static bool OpenAdditive(std::string_view name, const std::vector<Ref<Object>>& excludedObjects,
                           Callback onSceneLoaded, bool isAsync, bool loadWhenReady);
  static void PrepareLoad();
  static void Load(LoadMode mode);
  static void LoadAsync(LoadMode mode, bool loadWhenReady);
  static void SceneFinishedLoading(Scene& scene, LoadMode mode);
  static void RaiseSceneLoaded();
  static void SaveSceneState(const std::vector<Ref<Object>>& excludedObjects);
  static void RestoreSceneState();
  static Routine WaitForCompletion(Operation operation);
  static Routine WaitUntilReady(Operation operation, Callback onReady);
  static Routine Close(Callback onSceneClosed, bool loadPreviousSceneState);

  /// The scene being loaded, or the additive one that is open.
  static inline std::string s_currentTargetScene;
  static inline Ref<Scene> s_previousLoadedScene;
  /// The held load, or the running unload.
  static inline Operation s_cachedLoadingOperation;
  static inline std::vector<Ref<Object>> s_disabledObjects;
};

}  // namespace core
