#pragma once

#include <functional>
#include <vector>

#include "core/saves/progress/home_area_access_state.h"
#include "world/common.h"
#include "world/passages/home_area_access_type.h"

namespace core {
class ColliderEvents;
}

namespace engine {
class ParticleEmitter;
class Sprite;
}  // namespace engine

namespace world {

/// Rocks across a way on the home island. They fade when the area behind them opens, or when a bomb hits them.
class DestructiblePassage final : public Component {
 public:
  using UnlockHandler = std::function<void(HomeAreaAccessType)>;

  static void Describe(Fields<DestructiblePassage>& fields);

  HomeAreaAccessType type = HomeAreaAccessType::None;

  /// The handler of an Enabled passage hears of the blast. On load, open rocks vanish without fading.
  void SetState(core::HomeAreaAccessState state, UnlockHandler onUnlock, bool onLoad);
  bool CanBeBombed() const { return m_canExplode && !m_isTargeted; }
  void SetTargeted() { m_isTargeted = true; }

 private:
  void Created() override;
  void Destroyed() override;

  void Explode();
  Routine FadeRocks();

  Ref<Object> m_blockingObject;
  Ref<core::ColliderEvents> m_colEvents;
  std::vector<Ref<ParticleEmitter>> m_explodeParticles;
  Ref<ParticleEmitter> m_attentionParticles;

  std::vector<Ref<Sprite>> m_rockRenderers;
  UnlockHandler m_onUnlock;
  core::HomeAreaAccessState m_currentState = core::HomeAreaAccessState::Disabled;
  bool m_canExplode = false;
  bool m_isTargeted = false;
};

}  // namespace world
