#pragma once

#include <string_view>

#include "world/quests/quest.h"

namespace engine {
class RigRenderer;
}

namespace world {

/// A caged egg as a quest: it jumps in its cage when touched, and freeing it completes the quest.
/// Kept as part of the game's named set, though no scene places it.
class EggOld final : public Quest {
 public:
  static void Describe(Fields<EggOld>& fields);

  void Unlock();

 private:
  void Started() override;
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
  void Pressed(const Pointer& pointer) override;

  std::string_view RestingAnimation() const;
  void PlayThenRest(std::string_view animation);

  Ref<RigRenderer> m_skeleton;
  int m_crackCount = 0;
  Template<Object> m_crackEffect;
  Ref<Object> m_interestArea;

  bool m_isLocked = true;
  bool m_isCharacterNear = false;
};

}  // namespace world
