#pragma once

#include <string>

#include "engine/physics/contact_handlers.h"
#include "engine/scene/scenes.h"
#include "world/common.h"

namespace world {

class ActiveArea;

/// The plainest exit: it opens its scene as soon as the creature steps in, with no fade and no ship.
/// Kept as part of the game's named set, though no scene places it.
class Loader final : public Component, public TriggerHandler {
 public:
  enum class Loads { Island, Minigame };

  static void Describe(Fields<Loader>& fields);

  static inline Event<> OnLoaderTransitionStart;

  /// Closes the active scene, and wakes the one that a minigame was opened over.
  static void UnloadActiveScene();

 private:
  void Enabled() override;
  void Disabled() override;
  void Update() override;
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;

  static void PutActiveSceneToSleep(Scene& loaded, LoadMode mode);
  static void WakeCachedScene(const std::string& unloaded);
  static void SetCachedSceneActive(bool isActive);

  static inline Ref<Scene> s_cachedScene;

  Loads m_type = Loads::Island;
  std::string m_sceneToLoadName;

  Ref<ActiveArea> m_activeAreaParticles;
  bool m_charInArea = false;
};

}  // namespace world
