/*
 * Drives a speech bubble from the giver's state: Update shows or hides it, and the completion
 * event puts it away.
 */
#include "world/quests/quest_king.h"

#include "world/quests/quest.h"
#include "world/quests/speech_bubble.h"

namespace world {

void QuestKing::Describe(Fields<QuestKing>& fields) {
  fields.Base<QuestGiver>();
  fields.Required("speechBubble", &QuestKing::m_speechBubble);
}

void QuestKing::Started() {
  QuestGiver::Started();
  OnQuestComplete.Add(this, &QuestKing::HideSpeechBubble);
}

void QuestKing::Update() {
  // Checked on each update, so the bubble also goes once a quest is accepted, with no handler for
  // that event.
  if (IsOfferingQuest()) {
    m_speechBubble->IndicateNewQuest();
  } else {
    m_speechBubble->Hide();
  }
}

void QuestKing::TriggerExited(Collider&) {
  if (!IsCurrentQuestCompleted()) m_speechBubble->Hide();
}

void QuestKing::HideSpeechBubble() {
  if (HasAvailableQuest()) {
    m_speechBubble->ChangeTargetScale(false);
  } else {
    m_speechBubble->Owner().SetActive(false);
  }
}

}  // namespace world
