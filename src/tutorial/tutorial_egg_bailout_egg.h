#pragma once

#include <string>

#include "tutorial/common.h"
#include "world/eggs/egg_base.h"

namespace presentation {
class UIHint;
}

namespace tutorial {

class TutorialCharacter;

/// The egg that the raccoon guards in its cage. Freed, it breaks out, waits for the creature at the meeting point and
/// jumps into its basket. Its skin is the creature that it carries home.
class TutorialEggBailoutEgg final : public world::EggBase {
 public:
  enum class State { DISABLED, JAILED, UNLOCKED, FOLLOWING, IDLE };

  static constexpr float HINT_WAIT = 3.0f;
  static constexpr float JUMP_HEIGHT = 2.0f;
  static constexpr float JUMP_DURATION = 1.5f;
  static constexpr float JUMP_CHARGE_TIME = 0.6f;

  static void Describe(Fields<TutorialEggBailoutEgg>& fields);

  /// Hidden until SetToWaiting.
  void Initialize(TutorialCharacter& character);
  /// Grows in, caged.
  void SetToWaiting();
  /// Breaks out and calls the creature to the meeting point; the callback runs when the egg has landed in the basket.
  void Unlock(Callback onUnlocked);
  /// The basket's answer: the slot to jump into, or the basket itself when it is full and the egg does not show.
  void TryJumpToBag(Ref<Object> targetParent, bool isVisible);
  void OnRendezvousReached();

  State CurrentState() const { return m_state; }
  std::optional<std::string> CarriedSkin() const override { return Skin(); }

 private:
  static constexpr float APPEAR_DURATION = 0.5f;
  static constexpr float TAKE_OFF_DELAY = 0.5f;
  static constexpr float RISE_SHARE = 0.6f;
  static constexpr float FALL_START_SHARE = 0.5f;
  static constexpr float FALL_SHARE = 0.4f;

  Routine JumpToBag(Ref<Object> targetParent, bool isVisible);
  Routine JumpTo(Vec3 localTarget);

  Ref<Object> randezvous;
  Template<> unlockedParticles;
  Ref<Object> m_transform;
  Vec3 m_startScale{1};
  Ref<TutorialCharacter> targetChar;
  std::string m_UIHintLocation = "Hints/UIHint";
  Template<presentation::UIHint> m_UIHintPrefab;
  Ref<presentation::UIHint> m_UIHint;
  Callback OnUnlocked;
  State m_state = State::DISABLED;
};

}  // namespace tutorial
