/*
 * Hands out quests from a queue, one at a time, through its own three events. The character
 * entering the trigger raises OnQuestGiverApproached, whose handler raises OnQuestAccepted if a
 * quest can be offered, and that one assigns the front quest and starts its camera tour.
 * OnQuestComplete clears the current quest, so that the next approach can offer another.
 */
#include "world/quests/quest_giver.h"

#include "core/camera/camera_controller.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig_renderer.h"
#include "world/character/character.h"
#include "world/quests/quest.h"
#include "world/quests/quest_part.h"

namespace world {
namespace {

constexpr float TIME_TO_FOCUS_ON_EACH_PART = 1.2f;

}  // namespace

void QuestsAndLocations::Describe(Fields<QuestsAndLocations>& fields) {
  fields.Required("quest", &QuestsAndLocations::quest);
  fields.Optional("focusLocations", &QuestsAndLocations::focusLocations);
  fields.Optional("stopFocusingOnClick", &QuestsAndLocations::stopFocusingOnClick);
  fields.Optional("zoom", &QuestsAndLocations::zoom);
}

void QuestGiver::Describe(Fields<QuestGiver>& fields) {
  fields.Optional("assignedQuests", &QuestGiver::m_assignedQuests);
  fields.Optional("skeletonAnimation", &QuestGiver::m_skeletonAnimation);
  fields.Optional("onQuestComplete", &QuestGiver::OnQuestComplete);
  fields.Optional("onQuestGiverApproached", &QuestGiver::OnQuestGiverApproached);
  fields.Optional("onQuestAccepted", &QuestGiver::OnQuestAccepted);
  fields.Action("InvokeCompleteQuest", &QuestGiver::InvokeCompleteQuest);
}

void QuestGiver::Enabled() {
  // These member pointers name virtual methods, so a subclass's override, such as
  // QuestSensei::ApproachQuestGiver, is what runs.
  OnQuestComplete.Add(this, &QuestGiver::CompleteQuest);
  OnQuestGiverApproached.Add(this, &QuestGiver::ApproachQuestGiver);
  OnQuestAccepted.Add(this, &QuestGiver::AssignNewQuest);
}

void QuestGiver::Disabled() {
  OnQuestComplete.Remove(this, &QuestGiver::CompleteQuest);
  OnQuestGiverApproached.Remove(this, &QuestGiver::ApproachQuestGiver);
  OnQuestAccepted.Remove(this, &QuestGiver::AssignNewQuest);
}

void QuestGiver::Started() {
  if (!m_skeletonAnimation) m_skeletonAnimation = GetComponentInChildren<RigRenderer>();
}

void QuestGiver::TriggerEntered(Collider& other) {
  if (other.GetComponent<Character>()) OnQuestGiverApproached.Raise();
}

void QuestGiver::ApproachQuestGiver() {
  // Nothing happens while a quest is still running, so walking in twice does not hand out a second
  // one.
  if (IsOfferingQuest()) OnQuestAccepted.Raise();
}

void QuestGiver::AssignNewQuest() {
  if (!HasAvailableQuest()) return;
  m_currentQuest = m_assignedQuests.front().quest;
  m_currentQuest->Initialize(*this);
  FocusOnParts();
  // Must be last, as FocusOnParts reads the front entry. m_currentQuest is a Ref of its own and
  // outlasts the entry.
  m_assignedQuests.erase(m_assignedQuests.begin());
}

void QuestGiver::FocusOnParts() const {
  const QuestsAndLocations& entry = m_assignedQuests.front();
  core::CameraController& camera = *core::CameraController::Instance();
  const auto tour = [&](const auto& stops) {
    camera.FocusOnTargets(stops, TIME_TO_FOCUS_ON_EACH_PART, entry.stopFocusingOnClick, entry.zoom, true);
  };
  if (!entry.focusLocations.empty()) {
    tour(entry.focusLocations);
  } else if (!m_currentQuest->QuestParts().empty()) {
    tour(m_currentQuest->QuestParts());
  } else {
    // With nowhere to tour, an earlier focus, such as the endless one on a QuestSensei, is asked
    // to end.
    camera.TryStopFocusing(true);
  }
}

// Needs m_skeletonAnimation, set beforehand or found in Started. AddAnimation uses the same track
// 0, so what it queues follows what is played here.
void QuestGiver::PlayAnimation(std::string_view name, bool loop) { m_skeletonAnimation->Tracks().Play(0, name, loop); }

void QuestGiver::AddAnimation(std::string_view name, bool loop, float delay) {
  m_skeletonAnimation->Tracks().Queue(0, name, loop, delay);
}

Ref<Object> QuestGiver::ClosestTargetLocation() const {
  if (IsOfferingQuest()) return Owner();
  return ClosestQuestPart();
}

Ref<Object> QuestGiver::ClosestQuestPart() const {
  if (!m_currentQuest) return nullptr;
  const std::vector<Ref<QuestPart>>& parts = m_currentQuest->QuestParts();
  if (parts.empty()) return m_currentQuest->Owner();

  // Stays the answer when every part is taken, since the loop then finds nothing nearer.
  Ref<QuestPart> closest = parts.front();
  float least = ENDLESS;
  for (const Ref<QuestPart>& part : parts) {
    if (!part || part->isTaken) continue;
    // Squares keep the order of distances without a root: 3 and 4 compare as 9 and 16. On a tie
    // the earlier part stays.
    const float distance = SquaredLength(part->Owner().Position() - Character::Instance()->Position());
    if (distance >= least) continue;
    least = distance;
    closest = part;
  }
  return closest ? closest->Owner() : m_currentQuest->Owner();
}

}  // namespace world
