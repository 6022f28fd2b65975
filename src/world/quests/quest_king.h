#pragma once

#include "world/quests/quest_giver.h"

namespace world {

class SpeechBubble;

/// A quest giver who stays in one place, and shows a speech bubble while he has a new quest.
class QuestKing final : public QuestGiver {
 public:
  static void Describe(Fields<QuestKing>& fields);

 private:
  void Started() override;
  void Update() override;
  void TriggerExited(Collider& other) override;

  /// For good after his last quest; before that, it comes back for the next.
  void HideSpeechBubble();

  Ref<SpeechBubble> m_speechBubble;
};

}  // namespace world
