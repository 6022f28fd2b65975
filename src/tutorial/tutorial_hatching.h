#pragma once

#include "tutorial/tutorial_activity.h"

namespace tutorial {

class TutorialBaby;
class TutorialEgg;

/// The child taps the egg open, feeds the baby from a bottle and taps it until it grows into the creature, which then
/// takes over.
class TutorialHatching final : public TutorialActivity {
 public:
  static void Describe(Fields<TutorialHatching>& fields);

  void Initialize() override;
  /// Begins at once: taps on the egg count from the start.
  void SetToWaiting() override;
  void Complete() override;

  bool IsActivityInProgress() const { return state == TutorialActivityState::IN_PROGRESS; }
  Ref<TutorialEgg> Egg() const { return m_egg; }
  Ref<TutorialBaby> Baby() const { return m_baby; }

 private:
  void Egg_OnHatched();

  Ref<TutorialEgg> m_egg;
  Ref<TutorialBaby> m_baby;
  Ref<TutorialCharacter> m_character;
};

}  // namespace tutorial
