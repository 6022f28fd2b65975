/*
 * Turns on the objects of the theme that matches the current island and later turns them off.
 * ApplyTheme uses the first matching entry and records what it enabled; CloseTheme works from that
 * record and does nothing unless a theme was applied.
 */
#include "minigames/wardrobe/dress_up_activity_theme.h"

#include "engine/assets/enum_names.h"
#include "presentation/buttons/animatable_button.h"
#include "world/activities/activity_manager.h"

namespace minigames {

void DressUpActivityThemeObjects::Describe(Fields<DressUpActivityThemeObjects>& fields) {
  fields.Required("island", &DressUpActivityThemeObjects::island);
  fields.Required("gameObjects", &DressUpActivityThemeObjects::gameObjects);
}

void DressUpActivityTheme::Describe(Fields<DressUpActivityTheme>& fields) {
  fields.Optional("activityGO", &DressUpActivityTheme::m_activityGO);
  fields.Required("themeObjects", &DressUpActivityTheme::m_themeObjects);
}

void DressUpActivityTheme::ApplyTheme(std::function<void(presentation::AnimatableButton&)> onThemeApplied) {
  const Ref<world::ActivityManager> manager = world::ActivityManager::Instance();
  if (!manager) {
    Log::Error("Failed to apply theme. Missing ActivityManager Instance");
    return;
  }
  const core::Island island = manager->GetIsland();
  for (const DressUpActivityThemeObjects& theme : m_themeObjects) {
    if (theme.island != island) continue;
    for (const Ref<Object>& object : theme.gameObjects) {
      object->SetActive(true);
      m_enabledGameobjects.push_back(object);
    }
    // A theme with no objects, or with no button under its first one, skips the callback but still
    // counts as applied.
    if (onThemeApplied && !theme.gameObjects.empty()) {
      const auto button = theme.gameObjects.front()->GetComponentInChildren<presentation::AnimatableButton>();
      if (button) onThemeApplied(*button);
    }
    m_isApplied = true;
    return;
  }
  // Reached only when no entry matches, with nothing enabled and m_isApplied unchanged.
  Log::Error("Failed to apply theme. {0} theme was not found", EnumName(island));
}

void DressUpActivityTheme::CloseTheme() {
  if (!m_isApplied) return;
  for (const Ref<Object>& object : m_enabledGameobjects) {
    // An object may have been destroyed while the theme was on.
    if (object) object->SetActive(false);
  }
  m_enabledGameobjects.clear();
  m_isApplied = false;
}

}  // namespace minigames
