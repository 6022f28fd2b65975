#pragma once

#include "tutorial/tutorial_activity.h"

namespace tutorial {

class TutorialDebrisRocks;
class TutorialDestructibleRocks;

/// Rocks across the way. The creature is led up to them, and a tap on them throws the raccoon's bomb; the rubble stays.
class TutorialRocks final : public TutorialActivity {
 public:
  void Initialize() override;
  void SetToWaiting() override;
  /// The rocks take taps, and the hand moves onto them.
  void Begin() override;
  void Complete() override;

  Ref<presentation::UIHint> Hint() const { return m_UIHint; }

 private:
  static constexpr float BLAST_HINT_WAIT = 1.0f;

  void CharacterStoppedInArea() override;

  Ref<TutorialDestructibleRocks> m_rocks;
  Ref<TutorialDebrisRocks> m_debris;
  Ref<TutorialActiveArea> m_activeArea;
};

}  // namespace tutorial
