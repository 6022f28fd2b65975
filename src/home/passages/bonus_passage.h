#pragma once

#include "core/saves/progress/home_area_access_state.h"
#include "home/common.h"
#include "world/passages/home_area_access_type.h"

namespace engine {
class ParticleEmitter;
}

namespace home {

/// A wall that gives way to decorations once its area is open and the daily bonus has brought its first creature.
/// The wall must be active in the scene.
class BonusPassage final : public Component {
 public:
  static void Describe(Fields<BonusPassage>& fields);

  world::HomeAreaAccessType accessType = world::HomeAreaAccessType::None;

  /// A new passage grows in with particles; any other is simply there.
  void SetState(core::HomeAreaAccessState state, bool isNew);

 private:
  void Show(bool isNew);
  void AwardFocused();

  Ref<Object> m_passagesDecorations;
  Ref<Object> m_wallObject;
  Template<ParticleEmitter> m_appearParticles;
  float m_appearTime = 1;
};

}  // namespace home
