#pragma once

#include "core/input/movement_hold.h"
#include "world/eggs/egg_base.h"

namespace engine {
class ParticleEmitter;
}

namespace presentation {
class TweenAnimator;
}

namespace world {

enum class IslandEggState { Disabled, Hostage, WaitingForClick, Transporting };

/// An egg on an island: caged beside a fight, breaking out and jumping into the basket, or riding in it.
class IslandEgg final : public EggBase {
 public:
  static void Describe(Fields<IslandEgg>& fields);

  /// Raised once, when the egg is accepted.
  Event<> OnClick;

  void InitializeRescue() { ChangeState(IslandEggState::Hostage); }
  /// Records it in the basket and the save at once; the creature is held until it has landed there.
  void AssignToCharacter();
  /// Lets a tap from nearby accept it.
  void WaitForUserClick(Callback onClick);
  void ChangeState(IslandEggState state);

  void InitializeInBag() override;
  std::optional<std::string> CarriedSkin() const override { return Skin(); }
  void RestoreSkin(const std::string& skinName) override { SetSkin(skinName); }

  void Pressed(const Pointer&) override;
  void Released(const Pointer&) override;
  void Clicked(const Pointer&) override;

 private:
  bool AnswersTaps() const;
  void CompleteRescue() { StartRoutine(TryJumpToBag()); }
  Routine TryJumpToBag();
  Routine JumpToTarget(float time, Vec3 target);
  void ReachedBaskedAction();

  Template<ParticleEmitter> m_unlockedParticles;
  Ref<Object> m_particlesPlayPos;
  Ref<presentation::TweenAnimator> m_shadowTweenAnimator;
  /// Raised as it breaks out, for the cage.
  Event<> m_onEscape;

  IslandEggState m_currentState = IslandEggState::Disabled;
  /// While a finger is on it.
  core::MovementHold m_hold;
  Ref<Object> m_slot;
  bool m_isVisibleInBag = false;
};

}  // namespace world
