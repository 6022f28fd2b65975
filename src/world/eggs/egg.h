#pragma once

#include <functional>
#include <string>

#include "core/input/movement_hold.h"
#include "engine/input/pointer_handlers.h"
#include "world/eggs/egg_animations.h"

namespace engine {
class ParticleEmitter;
}

namespace presentation {
class TweenAnimator;
}

namespace world {

/// An egg that, once freed and tapped, hops after the creature instead of riding in the basket.
class Egg final : public Component, public PressHandler, public ReleaseHandler, public ClickHandler {
 public:
  enum class EggState { DISABLED, JAILED, UNLOCKED, FOLLOWING, IDLE, INCUBATING, WAITING, HATCHING };

  /// The longest hop towards a given place.
  static constexpr float JumpDistance = 4;
  static void Describe(Fields<Egg>& fields);

  /// When the freed egg is tapped.
  Event<> OnUnlocked;

  void Initialize();
  void InitializeInHatchbot(std::string_view skin);
  void SetToJailed();
  void Unlock(Callback onUnlocked);
  void PauseEgg() { m_animations->PlayStop({}, true); }

  /// Each of these replaces whatever movement is going on.
  void GoToPosition(Vec3 point, Callback onArrived);
  void GoToTargetPosition(Ref<Object> target, Callback onArrived);
  void JumpToPosition(float time, Vec3 point, Callback onLanded);

  EggState State() const { return m_state; }
  /// Its place in the row of followers: later ones hurry less.
  void SetIndex(int index) { m_index = index; }
  std::string GetSkin() const { return m_animations->CurrentSkin(); }
  void SetSkin(std::string_view name) { m_animations->SetCurrentSkin(name); }

  void Pressed(const Pointer&) override;
  void Released(const Pointer&) override;
  void Clicked(const Pointer&) override;

 private:
  void Enabled() override;

  void BeginMovement(EggState state, Routine movement);
  void SetSpeedFactor(float factor);
  float ChargeTime() const;
  float FlightTime() const;
  Vec3 NextPlaceByCharacter();
  Routine Hop(std::function<Vec3()> landingPlace);
  Routine Follow();
  Routine HopAllTheWay(std::function<Vec3()> destination, Callback onArrived);
  Routine Jump(float time, Vec3 point, Callback onLanded);

  Template<ParticleEmitter> m_unlockedParticles;
  Ref<presentation::TweenAnimator> m_shadowTweenAnimator;
  float m_speedFactor = 1;
  bool m_randomizeSpeed = true;

  Ref<EggAnimations> m_animations;
  EggState m_state = EggState::DISABLED;
  /// While a finger is on it.
  core::MovementHold m_hold;
  Routine m_movement;
  int m_index = 0;
  /// Of the places in the ring round the creature.
  int m_place = 0;
};

}  // namespace world
