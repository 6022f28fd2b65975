/*
 * Moves one quest through its states, from being handed out to completion or another try.
 * Initialize marks it, and a following Update either sets it waiting for a press or zooms in and
 * begins it; the trigger and press handlers test the state before they begin or pause anything.
 * End undoes what Begin and ZoomToObjective took: the movement hold, the progress bar and the
 * camera. A successful end also raises the giver's OnQuestComplete, which frees the giver for its
 * next quest.
 */
#include "world/quests/quest.h"

#include "core/camera/camera_controller.h"
#include "core/input/input_manager.h"
#include "core/saves/game_data.h"
#include "engine/physics/collider.h"
#include "presentation/widgets/progress_bar.h"
#include "world/areas/active_area.h"
#include "world/character/character.h"
#include "world/quests/quest_giver.h"
#include "world/quests/quest_part.h"
#include "world/rewards/award.h"

namespace world {
namespace {

using core::CameraController;
using enum Quest::QuestState;

void SetAllActive(const std::vector<Ref<Object>>& objects, bool isActive) {
  for (const Ref<Object>& object : objects) {
    if (object) object->SetActive(isActive);
  }
}

}  // namespace

void Quest::Describe(Fields<Quest>& fields) {
  fields.Optional("questAwards", &Quest::m_questAwards);
  fields.Optional("activeAreaParticles", &Quest::m_activeAreaParticles);
  fields.Optional("enableOnBegin", &Quest::m_enableOnBegin);
  fields.Optional("disableOnBegin", &Quest::m_disableOnBegin);
  fields.Optional("customZoomLocation", &Quest::m_customZoomLocation);
  fields.Optional("characterWaitPosition", &Quest::m_characterWaitPosition);
  fields.Optional("disabledStateRoot", &Quest::m_disabledStateRoot);
  fields.Optional("enabledStateRoot", &Quest::m_enabledStateRoot);
  fields.Optional("progressBar", &Quest::m_progressBar);
  fields.Optional("beginOnClick", &Quest::m_beginOnClick);
  fields.Optional("dependantOnT0", &Quest::m_dependantOnT0);
  fields.Optional("zoomDistance", &Quest::m_zoomDistance);
  fields.Optional("lockMovementOnBegin", &Quest::m_lockMovementOnBegin);
  fields.Optional("disableColliderOnStart", &Quest::m_disableColliderOnStart);
  fields.Optional("questParts", &Quest::m_questParts);
  fields.Action("Begin", &Quest::Begin);
  fields.Action("Complete", &Quest::Complete);
  fields.Action("End", &Quest::End);
  fields.Action("TryEnableQuest", &Quest::TryEnableQuest);
  fields.Action("EnableActivity", &Quest::EnableActivity);
  fields.Action("SetCompletedDirty", &Quest::SetCompletedDirty);
}

void Quest::Created() {
  // A list filled in beforehand wins; the children are searched only when it is empty.
  if (m_questParts.empty()) m_questParts = GetComponentsInChildren<QuestPart>();
}

void Quest::Enabled() {
  if (m_activeAreaParticles) m_activeAreaParticles->OnCharEntered.Add(this, &Quest::ActiveAreaParticles_OnCharEntered);
}

void Quest::Disabled() {
  if (!m_activeAreaParticles) return;
  m_activeAreaParticles->OnCharEntered.Remove(this, &Quest::ActiveAreaParticles_OnCharEntered);
}

// Starts the quest after Initialize has returned, by when the giver has also asked for its camera
// tour.
void Quest::Update() {
  if (!IsActivityInitializing()) return;
  if (m_beginOnClick) {
    SetToWait();
  } else {
    ZoomAndBegin();
  }
}

void Quest::TriggerEntered(Collider&) {
  if (IsActivityDisabled()) return;
  // Also how a quest resumes: TriggerExited sets a running one back to waiting, and the next entry
  // begins it again.
  if (IsActivityWaiting() && !m_beginOnClick) ZoomAndBegin();
  StopAreaParticles();
}

void Quest::TriggerExited(Collider&) {
  if (IsActivityInProgress() && !m_beginOnClick) SetToWait();
}

// Only ActiveAreaParticles_OnCharEntered sets m_charInTriggerArea, so a quest begun by click needs
// m_activeAreaParticles, and the creature must enter that area while the quest is waiting or
// running.
void Quest::Pressed(const Pointer&) {
  if (m_beginOnClick && IsActivityWaiting() && m_charInTriggerArea) ZoomAndBegin();
}

void Quest::ActiveAreaParticles_OnCharEntered() {
  if (!IsActivityInProgress() && !IsActivityWaiting()) return;
  m_activeAreaParticles->PlayParticles();
  m_charInTriggerArea = true;
}

void Quest::Initialize(QuestGiver& giver) {
  m_currentQuestGiver = giver;
  m_state = STATE_INITIALIZING;
}

void Quest::SetToWait() {
  m_state = STATE_WAITING;
  // Undoes what Begin did, so that a waiting quest can be entered or pressed again. The flag needs
  // a Collider on the quest's own object.
  if (m_disableColliderOnStart) GetComponent<Collider>()->SetEnabled(true);
}

void Quest::Begin() {
  if (m_progressBar) m_progressBar->Appear();
  if (m_lockMovementOnBegin) m_hold.Take();
  if (m_disableColliderOnStart) GetComponent<Collider>()->SetEnabled(false);
  SetAllActive(m_enableOnBegin, true);
  SetAllActive(m_disableOnBegin, false);
  StopAreaParticles();
  m_state = STATE_IN_PROGRESS;
}

void Quest::Complete() {
  // The finishing tap must not walk the creature.
  core::InputManager::Instance()->HasNewInput = false;
  if (m_questAwards) m_questAwards->GiveAwards();
  End(true);
  if (m_islandActivityData) m_islandActivityData->SetCompleted(true);
  // Comes last, after the award and the completed mark.
  core::GameData::SaveAll();
}

void Quest::End(bool success) {
  if (success) {
    EndActivity(true);
  } else {
    RestartActivity();
  }
  if (m_progressBar) m_progressBar->Disappear();
  m_hold.Release();
  StopZoomingToObjective();
  // Has to follow the change of state above, which decides what is shown and what is destroyed.
  SetStateVisuals();
}

// Either result leaves the parts taken and tells the giver, which then drops the quest. The state
// is set first, so a listener to OnQuestComplete already finds the quest ended.
void Quest::EndActivity(bool success) {
  m_state = success ? STATE_COMPLETED : STATE_DISABLED;
  SetPartsTaken(true);
  StopAreaParticles();
  if (m_currentQuestGiver) m_currentQuestGiver->OnQuestComplete.Raise();
}

void Quest::RestartActivity() {
  SetPartsTaken(false);
  if (m_activeAreaParticles) m_activeAreaParticles->PlayParticles();
  SetToWait();
}

// Dormant covers disabled, initializing and completed. A call in one of these destroys the
// enabled-state objects for good, while a failed quest keeps them, as RestartActivity has set it
// waiting by then.
void Quest::SetStateVisuals() {
  const bool isDormant = !IsActivityWaiting() && !IsActivityInProgress();
  SetAllActive(m_disabledStateRoot, isDormant);
  if (!isDormant) return;
  for (const Ref<Object>& object : m_enabledStateRoot) {
    if (object) object->Destroy();
  }
}

void Quest::ZoomToObjective() {
  // Kept in the field, so that StopZoomingToObjective later names the same object that the camera
  // was sent to.
  if (!m_customZoomLocation) m_customZoomLocation = Owner();
  CameraController::Instance()->FocusOnTarget(m_customZoomLocation, false, ENDLESS, m_zoomDistance, false);
}

void Quest::StopZoomingToObjective() { CameraController::Instance()->TryStopFocusing(m_customZoomLocation, true); }

void Quest::WalkToPosition() {
  if (!m_characterWaitPosition) Begin();
}

// Skips the initializing state, so the quest waits without a zoom and may have no giver, which
// EndActivity allows for.
bool Quest::TryEnableQuest(bool t0Completed) {
  if (m_dependantOnT0 && !t0Completed) return false;
  SetToWait();
  return true;
}

void Quest::SetCompletedDirty() {
  m_state = STATE_COMPLETED;
  SetStateVisuals();
}

void Quest::ZoomAndBegin() {
  ZoomToObjective();
  WalkToPosition();
}

void Quest::SetPartsTaken(bool isTaken) {
  for (const Ref<QuestPart>& part : m_questParts) {
    if (part) part->isTaken = isTaken;
  }
}

void Quest::StopAreaParticles() {
  if (m_activeAreaParticles) m_activeAreaParticles->StopParticles();
}

}  // namespace world
