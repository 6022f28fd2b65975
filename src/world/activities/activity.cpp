/*
 * Takes an activity from disabled through waiting and an optional lead-in to in progress and
 * completed, while Reset sends an unfinished one back to waiting. Initialize finds the area and
 * SetToWaiting arms it, so they have to run in that order. The area then calls either
 * PrepareToBegin, which brings in the camera and the creature, or Begin directly. Complete and
 * Reset both give back the camera focus and the movement hold.
 */
#include "world/activities/activity.h"

#include "core/camera/camera_controller.h"
#include "core/saves/island/island_activity_data.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "presentation/hints/hint.h"
#include "presentation/hints/ui_hint.h"
#include "world/areas/active_area_v2.h"
#include "world/character/character.h"
#include "world/rewards/gem.h"

namespace world {
namespace {

using core::CameraController;
using presentation::Hint;
using presentation::UIHint;

/// How far to its left the creature stands when an activity names no place.
constexpr float WAIT_DISTANCE = 5;
constexpr float REWARD_HEIGHT = 0.5f;

void ShowHints() {
  Hint::EnableAllInstances();
  UIHint::EnableAllInstances();
}

}  // namespace

void Activity::Describe(Fields<Activity>& fields) {
  fields.Optional("activityBeginType", &Activity::m_activityBeginType);
  fields.Optional("zoomFactor", &Activity::m_zoomFactor);
  fields.Optional("camFocusTarget", &Activity::m_camFocusTarget);
  fields.Optional("rendezvous", &Activity::m_rendezvous);
  fields.Optional("rewardSpawnPosition", &Activity::m_rewardSpawnPosition);
  fields.Optional("hintTarget", &Activity::m_hintTarget);
  fields.Optional("completeParticles", &Activity::m_completeParticles);
  fields.Optional("particlesSpawnPosition", &Activity::m_particlesSpawnPosition);
  fields.Optional("rewardCount", &Activity::m_rewardCount);
  fields.Optional("diamondLocation", &Activity::m_diamondLocation);
}

void Activity::Initialize() {
  m_diamondPrefab = Template<Gem>::Find(m_diamondLocation);
  m_activeAreaV2 = GetComponentInChildren<ActiveAreaV2>();
  if (m_activeAreaV2) {
    m_activeAreaV2->Initialize(m_hintTarget);
    m_activeAreaV2->SetActive(false);
  }
  m_state = ActivityState::STATE_DISABLED;
  m_trackedState = TrackedState::DISABLED;
}

void Activity::SetToWaiting() {
  // A second call while waiting must not add the area's handlers again.
  if (IsActivityWaiting()) return;
  if (m_activeAreaV2) {
    // An activity of the AreaEnter kind skips PrepareToBegin, so it gets no lead-in and takes no
    // hold here.
    if (m_activityBeginType == BeginType::AreaEnter) {
      m_activeAreaV2->UponAreaEnter(Bind(this, &Activity::Begin), Bind(this, &Activity::Reset));
    } else {
      m_activeAreaV2->UponArrival(Bind(this, &Activity::PrepareToBegin));
    }
    m_activeAreaV2->SetActive(true);
    m_activeAreaV2->OnEnterAreaAction.Add(this, &Activity::OnActivitySeen);
  }
  if (m_islandActivityData) m_islandActivityData->SetCompleted(false);
  m_state = ActivityState::STATE_WAITING;
}

void Activity::Disable() {
  m_state = ActivityState::STATE_DISABLED;
  Owner().SetActive(false);
}

// The state is tested first, so the character is needed only for a waiting activity. A second
// arrival during the lead-in is refused, because the state is then STATE_PREPARING.
bool Activity::CanPrepare() const { return IsActivityWaiting() && !Character::Instance()->IsAttacking(); }

void Activity::PrepareToBegin() {
  if (!CanPrepare()) return;
  m_state = ActivityState::STATE_PREPARING;
  if (m_zoomFactor == 1) {
    Begin();
    return;
  }
  // The fallback is stored in the member because ReleaseCamera later needs the same target to end
  // the focus.
  if (!m_camFocusTarget) m_camFocusTarget = Owner();
  Character& character = *Character::Instance();
  const Vec3 place = m_rendezvous ? m_rendezvous->Position() : Owner().Position() - RIGHT * WAIT_DISTANCE;
  // The creature at its place beside what it plays with stays in the view on a narrower screen too.
  const Ref<Collider> body = character.GetComponent<Collider>();
  Bounds figure = body ? body->WorldBounds() : Bounds::Around(character.Position(), Vec3(0));
  // The box is moved as if the creature already stood at its place. With the creature at x = 2,
  // its box from 1 to 3 and the place at 5, the box becomes 4 to 6.
  figure = {figure.min + place - character.Position(), figure.max + place - character.Position()};
  CameraController& camera = *CameraController::Instance();
  const float zoom = camera.ZoomKeepingInSight(*m_camFocusTarget, m_zoomFactor, figure);
  camera.FocusOnTarget(m_camFocusTarget, false, ENDLESS, zoom, false);
  m_hold.Take();
  character.OnCharacterInPosition.Add(this, &Activity::LedIn);
  character.GoToPosition(place);
  character.OnCharacterInPosition.Add(this, &Activity::Begin);
}

// The scripted walk ends on arrival, and the activity's hold keeps the creature there, even when the walk is what
// begins it late.
void Activity::LedIn() {
  const Ref<Character> character = Character::Instance();
  if (!character) return;
  // Without this, each later arrival of the creature, on any errand, would unlock its movement
  // through this activity.
  character->OnCharacterInPosition.Remove(this, &Activity::LedIn);
  character->UnlockMovement();
}

void Activity::Begin() {
  Hint::DisableAllInstances();
  UIHint::DisableAllInstances();
  // PrepareToBegin may have subscribed Begin to the arrival. Left in place, it would begin the
  // activity again the next time the creature arrives anywhere.
  if (const auto character = Character::Instance()) character->OnCharacterInPosition.Remove(this, &Activity::Begin);
  if (m_activeAreaV2) m_activeAreaV2->SetActive(false);
  // Listeners are called before the state changes, so State() still gives them the previous one.
  // Complete raises its event in the same order.
  OnActivityStarted.Raise(*this);
  m_state = ActivityState::STATE_IN_PROGRESS;
  m_trackedState = TrackedState::STARTED;
}

void Activity::Complete() {
  ShowHints();
  SpawnDiamond();
  SpawnParticles();
  // The record is marked before OnActivityCompleted is raised, so a listener that reads it finds
  // the activity completed.
  if (m_islandActivityData) m_islandActivityData->SetCompleted(true);
  ReleaseCamera();
  m_hold.Release();
  OnActivityCompleted.Raise(*this, true);
  if (m_activeAreaV2) m_activeAreaV2->Owner().Destroy();
  m_state = ActivityState::STATE_COMPLETED;
  m_trackedState = TrackedState::COMPLETED;
}

void Activity::Reset() {
  ShowHints();
  // Completion is final: the area has been destroyed by then, and waiting again would mark the
  // record as not completed. The hints are shown again even so.
  if (IsActivityCompleted()) {
    Log::Info("Activity::Reset() FAILED!, because activity was already completed{}",
              m_islandActivityData ? m_islandActivityData->identifier : "");
    return;
  }
  // Listeners hear of the failure before the activity is offered again. If it was still waiting,
  // SetToWaiting returns at once and the area stays armed as it was.
  OnActivityCompleted.Raise(*this, false);
  ReleaseCamera();
  m_hold.Release();
  SetToWaiting();
}

void Activity::SpawnDiamond() {
  const Object& place = m_rewardSpawnPosition ? *m_rewardSpawnPosition : Owner();
  Gem::Shower(place.Position() + UP * REWARD_HEIGHT, m_rewardCount, m_diamondPrefab);
}

void Activity::TrySpawnParticles(Ref<Object> position, const Template<ParticleEmitter>& effect) const {
  ParticleEmitter::PlayOnce(effect, {.position = (position ? *position : Owner()).Position()});
}

void Activity::OnActivitySeen() {
  // Only the first call counts, so entering the area again after a reset does not turn STARTED
  // back into SEEN.
  if (std::exchange(m_seen, true)) return;
  m_trackedState = TrackedState::SEEN;
}

void Activity::ReleaseCamera() const {
  const auto camera = CameraController::Instance();
  // An activity that names no target and had no lead-in has none here, and leaves the camera
  // alone.
  if (camera && m_camFocusTarget) camera->TryStopFocusing(m_camFocusTarget, true);
}

}  // namespace world
