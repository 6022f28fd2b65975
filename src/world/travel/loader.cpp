/*
 * Opens a scene once the creature steps into the zone: an island by a plain load, a minigame on
 * top of the current scene. The trigger callbacks only set a flag, and Update acts on it. Beneath
 * a minigame, the scene is kept in a static reference with its roots switched off, until an unload
 * begun by UnloadActiveScene has finished.
 */
#include "world/travel/loader.h"

#include "engine/physics/collider.h"
#include "world/areas/active_area.h"
#include "world/character/character.h"

namespace world {

void Loader::Describe(Fields<Loader>& fields) {
  fields.Required("sceneToLoadName", &Loader::m_sceneToLoadName);
  fields.Optional("type", &Loader::m_type);
}

void Loader::Enabled() {
  m_activeAreaParticles = GetComponentInChildren<ActiveArea>();
  if (!m_activeAreaParticles) return;
  m_activeAreaParticles->OnCharEntered.Add(this, [this] { m_activeAreaParticles->PlayParticles(); });
}

void Loader::Disabled() {
  if (m_activeAreaParticles) m_activeAreaParticles->OnCharEntered.RemoveAll(this);
}

void Loader::TriggerEntered(Collider& other) {
  if (other.GetComponent<Character>()) m_charInArea = true;
}

void Loader::TriggerExited(Collider& other) {
  if (other.GetComponent<Character>()) m_charInArea = false;
}

void Loader::Update() {
  // The flag is cleared as it is read, so one entry loads once even if the creature stays inside.
  if (!std::exchange(m_charInArea, false)) return;
  OnLoaderTransitionStart.Raise();
  if (m_type == Loads::Island) {
    Scenes::Load(m_sceneToLoadName);
  } else if (Scenes::Load(m_sceneToLoadName, LoadMode::Additive)) {
    Scenes::OnLoaded.Add(PutActiveSceneToSleep);
  }
}

void Loader::UnloadActiveScene() {
  if (Scenes::Unload(Scenes::Active().Name())) Scenes::OnUnloaded.Add(WakeCachedScene);
}

void Loader::PutActiveSceneToSleep(Scene&, LoadMode) {
  // The handler serves a single load; left in place, it would put a scene to sleep at the next
  // load too.
  Scenes::OnLoaded.Remove(PutActiveSceneToSleep);
  s_cachedScene = Scenes::Active();
  SetCachedSceneActive(false);
}

void Loader::WakeCachedScene(const std::string&) {
  Scenes::OnUnloaded.Remove(WakeCachedScene);
  SetCachedSceneActive(true);
}

void Loader::SetCachedSceneActive(bool isActive) {
  if (!s_cachedScene) return;
  for (const Ref<Object>& root : s_cachedScene->Roots()) {
    if (root) root->SetActive(isActive);
  }
}

}  // namespace world
