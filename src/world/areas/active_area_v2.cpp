/*
 * Runs the area round an activity: entry and exit triggers switch the particles, hint, camera hold
 * and tap listening together. Initialize must come first, since it finds the TriggerArea that
 * UponArrival and entry use. UponArrival makes the activity begin when the creature stops in the
 * inner trigger, and lets a tap on the picture walk it there; UponAreaEnter binds enter and leave
 * actions instead. SetActive gates entry, but exit is handled regardless.
 */
#include "world/areas/active_area_v2.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/camera/camera_controller.h"
#include "core/foundation/config.h"
#include "core/input/ground.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "presentation/hints/hint.h"
#include "world/areas/trigger_area.h"
#include "world/character/character.h"
#include "world/flattened.h"
#include "world/rewards/reward_collector.h"

namespace world {
namespace {

using presentation::Hint;

constexpr float HINT_WAIT = 2.5f;

/// The player's creature, or the tutorial's.
bool IsCreature(const Collider& other) { return static_cast<bool>(other.GetComponent<RewardCollector>()); }

/// Whether the line passes through the box.
bool Crosses(const Ray& ray, const Bounds& box) {
  // Each axis narrows the stretch of the ray that lies inside the box. If x allows 2 to 4 and y
  // allows 3 to 5, 3 to 4 remains and the ray crosses; if y allowed 5 to 6, nearest 5 would exceed
  // farthest 4 and it misses. Starting at 0 rules out boxes behind the origin.
  float nearest = 0;
  float farthest = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray nearly parallel to this axis would divide by almost zero. It never leaves its place on
    // the axis, so it only has to start between the two faces.
    if (std::abs(ray.direction[axis]) < 1e-6f) {
      if (ray.origin[axis] < box.min[axis] || ray.origin[axis] > box.max[axis]) return false;
      continue;
    }
    float from = (box.min[axis] - ray.origin[axis]) / ray.direction[axis];
    float to = (box.max[axis] - ray.origin[axis]) / ray.direction[axis];
    // A negative direction meets the max face first.
    if (from > to) std::swap(from, to);
    nearest = std::max(nearest, from);
    farthest = std::min(farthest, to);
    if (nearest > farthest) return false;
  }
  return true;
}

}  // namespace

void ActiveAreaV2::Describe(Fields<ActiveAreaV2>& fields) {
  fields.Optional("hintLocation", &ActiveAreaV2::m_hintLocation);
  fields.Optional("marker", &ActiveAreaV2::m_marker);
}

void ActiveAreaV2::Initialize(Ref<Object> hintTarget) {
  m_ps = GetComponent<ParticleEmitter>();
  m_triggerArea = GetComponentInChildren<TriggerArea>();
  m_hintPrefab = Template<Hint>::Find(m_hintLocation);
  m_hintTarget = hintTarget;
}

void ActiveAreaV2::UponArrival(Callback action) {
  m_triggerArea->SetActionUponArrival(std::move(action));
  // A tap on the picture may lead the creature in only when stopping there starts something, so
  // UponAreaEnter clears this flag again.
  m_leadsIn = true;
}

void ActiveAreaV2::UponAreaEnter(Callback enterAction, Callback leaveAction) {
  m_leadsIn = false;
  OnEnterAreaAction.Clear();
  OnEnterAreaAction.Add(std::move(enterAction));
  OnLeaveAreaAction.Clear();
  OnLeaveAreaAction.Add(std::move(leaveAction));
}

void ActiveAreaV2::SetActive(bool isActive) {
  // Set before the particles are switched, because PlayParticles reads it.
  m_isActive = isActive;
  if (m_marker) m_marker->SetActive(isActive);
  ParticlesSetActive(isActive);
  KeepMarkerInSight(isActive && m_charInRange);
  if (!isActive) {
    DestroyHint();
  } else if (m_charInRange && core::Config::HINTS_ENABLED) {
    CreateHint();
  }
}

void ActiveAreaV2::KeepMarkerInSight(bool isKept) {
  const Ref<core::CameraController> camera = core::CameraController::Instance();
  if (!camera || !m_marker) return;
  if (!isKept) return camera->StopKeepingInSight(m_marker);
  // Its own size, since it turns on the ground and the box round it grows and shrinks.
  const Ref<Renderer> picture = m_marker->GetComponent<Renderer>();
  // Half the picture's width in world units: a picture 2 wide at scale 3 gives 2 * 3 / 2 = 3.
  if (picture) camera->KeepInSight(m_marker, picture->LocalBounds().Size().x * m_marker->WorldScale().x / 2);
}

// The camera's hold on the marker must end with this component, even if the creature has not left
// the area.
void ActiveAreaV2::Disabled() { KeepMarkerInSight(false); }

void ActiveAreaV2::PlayParticles() {
  if (m_isActive && m_charInRange) Play();
}

void ActiveAreaV2::StopParticles() {
  if (m_ps) m_ps->Stop();
}

void ActiveAreaV2::Play() {
  if (m_ps) m_ps->Play();
}

void ActiveAreaV2::CreateHint() {
  // Both entry and SetActive may ask for a hint, so one that already exists is kept.
  if (m_hint || !m_hintPrefab) return;
  m_hint = m_hintPrefab.Instantiate({.parent = Owner(), .position = Owner().Position()});
  m_hint->Initialize(m_hintTarget);
  m_hint->Appear(presentation::HintState::TAP, HINT_WAIT, Hint::ENDLESSLY);
}

void ActiveAreaV2::DestroyHint() {
  if (m_hint) m_hint->Destroy();
  m_hint = nullptr;
}

void ActiveAreaV2::TriggerEntered(Collider& other) {
  if (!m_isActive || !IsCreature(other)) return;
  m_charInRange = true;
  KeepMarkerInSight(true);
  PlayParticles();
  m_triggerArea->SetWaiting(true);
  ListenForTaps(true);
  OnEnterAreaAction.Raise();
  if (core::Config::HINTS_ENABLED) CreateHint();
}

void ActiveAreaV2::TriggerExited(Collider& other) {
  // Activity is not tested here, unlike on entry: if the area was switched off with the creature
  // inside, the stop and tap listeners added on entry must still be removed.
  if (!IsCreature(other)) return;
  m_charInRange = false;
  KeepMarkerInSight(false);
  StopParticles();
  if (m_triggerArea) m_triggerArea->SetWaiting(false);
  ListenForTaps(false);
  OnLeaveAreaAction.Raise();
  DestroyHint();
}

void ActiveAreaV2::ListenForTaps(bool isListening) {
  // Keeps the subscription single, and makes an exit without a counted entry harmless to it.
  if (isListening == m_isListening) return;
  m_isListening = isListening;
  if (isListening) {
    core::Ground::OnGroundClicked.Add(this, &ActiveAreaV2::GroundTapped);
  } else {
    core::Ground::OnGroundClicked.Remove(this, &ActiveAreaV2::GroundTapped);
  }
}

void ActiveAreaV2::GroundTapped(Vec3 point) {
  const Ref<Character> character = Character::Instance();
  const Ref<Camera> camera = Camera::Main();
  if (!m_isActive || !m_leadsIn || !m_hintTarget || !m_triggerArea || !character || !camera) return;
  if (character->IsInputLocked()) return;
  const Ref<Renderer> picture = m_hintTarget->GetComponent<Renderer>();
  // The event gives a point on the ground, not on the screen. Projecting it back to the screen and
  // casting a ray from there recovers the line of sight of the tap, which is then tested against
  // the picture's box.
  if (!picture || !Crosses(camera->ScreenToRay(camera->WorldToScreen(point)), picture->WorldBounds())) return;
  // The walk in is scripted, so the creature is freed on arrival, just before its stop is heard as an arrival. A
  // creature already in the ring, back from the game that it holds, is led to its middle too, where it stops again.
  character->OnCharacterInPosition.Add(this, &ActiveAreaV2::LedIn);
  // The creature keeps its own height, whatever the height of the trigger.
  character->GoToPosition(Flattened(m_triggerArea->Owner().Position()) + Vec3(0, character->Position().y, 0));
}

void ActiveAreaV2::LedIn() {
  const Ref<Character> character = Character::Instance();
  if (!character) return;
  // Heard once for each walk; otherwise a later scripted walk would unlock the creature here as
  // well.
  character->OnCharacterInPosition.Remove(this, &ActiveAreaV2::LedIn);
  character->UnlockMovement();
}

}  // namespace world
