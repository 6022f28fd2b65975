#pragma once

#include "core/saves/home/home_type.h"
#include "engine/input/pointer_handlers.h"
#include "home/hatching/tap_hint.h"

namespace engine {
class ParticleEmitter;
}

namespace world {
class GiftBoxAnimations;
}

namespace home {

class GiftBoxOverlay;

/// The box that welcomes the creature to an area of the home island, once in a game.
class OneTimeGift final : public Component, public ClickHandler {
 public:
  static void Describe(Fields<OneTimeGift>& fields);

  /// Destroys it if that area's gift has been opened.
  void Initialize(HomeType type);
  void EnteredArea();
  void ExitedArea();
  void Open();

  void Clicked(const Pointer&) override;

 private:
  void Started() override;

  /// The scene's own, when left out.
  Ref<GiftBoxOverlay> m_overlay;
  Ref<ParticleEmitter> m_disappearParticles;
  Ref<Object> m_hintTarget;

  HomeType m_type = HomeType::Any;
  Ref<world::GiftBoxAnimations> m_animations;
  TapHint m_hint;
  bool m_isInitialized = false;
  bool m_isClickable = false;
};

}  // namespace home
