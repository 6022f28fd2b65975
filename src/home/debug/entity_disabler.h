#pragma once

#include <vector>

#include "home/common.h"

namespace home {

/// For a developer's buttons: switches whole kinds of things off and on again, to see what each costs. It is kept
/// across scene loads.
/// Kept as part of the game's named set, though no scene places it.
class EntityDisabler final : public Component {
 public:
  static void Describe(Fields<EntityDisabler>& fields);

  /// Each switches its objects off, and the next time on again.
  void DisableCharacter();
  void DisableCharacterAnimations();
  /// Nothing happens while no object has the tag "GroundRenderer".
  void DisableGroundRenderer();
  void DisableAllActivities();
  void DisableAllConstructionSites();

  /// These forget what was found, so that the next switch looks again.
  void DisposeActivities() { m_activities.clear(); }
  void DisposeConstructions() { m_constructions.clear(); }

 private:
  void Created() override { Owner().KeepAcrossLoads(); }

  /// Kept, since a search does not find what has been switched off.
  std::vector<Ref<Object>> m_activities;
  std::vector<Ref<Object>> m_constructions;
  Ref<Object> m_groundRenderer;

  bool m_isCharacterDisabled = false;
  bool m_isCharacterAnimationsDisabled = false;
  bool m_isGroundDisabled = false;
  bool m_isActitiesDisabled = false;
  bool m_isConstructionDisabled = false;
};

}  // namespace home
