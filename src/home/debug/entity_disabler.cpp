/*
 * Switches groups of scene objects off and on, with one flag for each group. Each switch gathers
 * its objects and hands them to Toggle, which flips the group's flag and applies it. The two lists
 * and the ground object are kept once found, while the character and its animations are looked up
 * at each press.
 */
#include "home/debug/entity_disabler.h"

#include "engine/scene/scenes.h"
#include "home/construction/construction_site.h"
#include "world/activities/activity.h"
#include "world/activities/activity_manager.h"
#include "world/character/character.h"
#include "world/character/character_animations.h"

namespace home {

namespace {

using world::Character;

void Toggle(const std::vector<Ref<Object>>& objects, bool& isDisabled) {
  // The objects follow the flag and not their own state: one that was already off comes on with
  // the rest at the second press.
  isDisabled = !isDisabled;
  for (const Ref<Object>& object : objects) {
    if (object) object->SetActive(!isDisabled);
  }
}

template <class T>
void FillIfEmpty(std::vector<Ref<Object>>& objects) {
  // One search fills the list, and later presses reuse it until a Dispose action clears it.
  if (!objects.empty()) return;
  for (const Ref<T>& component : Scenes::FindComponents<T>()) objects.emplace_back(component->Owner());
}

}  // namespace

void EntityDisabler::Describe(Fields<EntityDisabler>& fields) {
  fields.Action("DisableCharacter", &EntityDisabler::DisableCharacter);
  fields.Action("DisableCharacterAnimations", &EntityDisabler::DisableCharacterAnimations);
  fields.Action("DisableGroundRenderer", &EntityDisabler::DisableGroundRenderer);
  fields.Action("DisableAllActivities", &EntityDisabler::DisableAllActivities);
  fields.Action("DisableAllConstructionSites", &EntityDisabler::DisableAllConstructionSites);
  fields.Action("DisposeActivities", &EntityDisabler::DisposeActivities);
  fields.Action("DisposeConstructions", &EntityDisabler::DisposeConstructions);
}

void EntityDisabler::DisableCharacter() {
  if (Character::Instance()) Toggle({Character::Transform()}, m_isCharacterDisabled);
}

void EntityDisabler::DisableCharacterAnimations() {
  if (!Character::Instance()) return;
  // This is looked up at every press, so the search has to reach an object that the last press
  // switched off.
  const auto animations = Character::Instance()->GetComponentInChildren<world::CharacterAnimations>(Search::All);
  Toggle({animations->Owner()}, m_isCharacterAnimationsDisabled);
}

void EntityDisabler::DisableGroundRenderer() {
  if (!m_groundRenderer) {
    const std::vector<Ref<Object>> tagged = Object::FindTagged("GroundRenderer");
    if (tagged.empty()) return;
    m_groundRenderer = tagged.front();
  }
  Toggle({m_groundRenderer}, m_isGroundDisabled);
}

void EntityDisabler::DisableAllActivities() {
  if (!world::ActivityManager::Instance()) return;
  FillIfEmpty<world::Activity>(m_activities);
  Toggle(m_activities, m_isActitiesDisabled);
}

void EntityDisabler::DisableAllConstructionSites() {
  FillIfEmpty<ConstructionSite>(m_constructions);
  // With no site found the flag keeps its value, so the first press after sites appear still
  // switches them off.
  if (!m_constructions.empty()) Toggle(m_constructions, m_isConstructionDisabled);
}

}  // namespace home
