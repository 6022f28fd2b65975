/*
 * Moves one part through its states: disabled, enabled and pulsing, picked, snapping, completed.
 * Pressed starts a drag, Update makes the part follow the pointer, and Released lets ChooseTarget
 * set the goal of a glide. Snap ends the glide in SetToWaiting after a miss or in Complete after a
 * hit, and Complete raises the event that the batch counts. A part that misses or is reset goes
 * back to the pose recorded by Initialize.
 */
#include "minigames/drag_drop/drag_drop_part.h"

#include <cmath>

#include "core/sound/sound_interface.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "minigames/drag_drop/drag_drop_target.h"

namespace minigames {
namespace {

using enum DragDropPart::DragDropPartState;
using core::SoundInterface;

/// How much of its size the waiting pulse adds and takes away.
constexpr float PULSE = 0.1f;

}  // namespace

void DragDropPart::Describe(Fields<DragDropPart>& fields) {
  fields.Optional("targets", &DragDropPart::targets);
  fields.Optional("partPickupSound", &DragDropPart::partPickupSound);
  fields.Optional("ERR", &DragDropPart::ERR);
}

void DragDropPart::Initialize(bool easyMode) {
  // Only true changes the radius, so the call with false in Reset keeps an easy-mode radius set
  // earlier.
  if (easyMode) ERR = EASY_MODE_ERR;
  if (targets.empty()) {
    Log::Error("DragDropPart({})::Initialize() target(s) have not been assigned! Go to Inspector and add some targets",
               Owner().name);
    return;
  }
  for (const auto& target : targets) {
    target->Initialize();
    target->Enable();
  }
  m_initialPosition = Owner().Position();
  m_initialScale = Owner().LocalScale();
  m_initialRotation = Owner().LocalRotation();
  Vec3 euler = ToEuler(m_initialRotation);
  // The part loses its turn about z while held: Euler angles (30, 10, 35) become (30, 10, 0).
  euler.z = 0;
  m_pickedUpRotation = FromEuler(euler);

  m_col = GetComponentInChildren<Collider>(Search::All);
  if (m_col) m_col->SetEnabled(false);
  m_sr = GetComponent<Sprite>();
  if (m_sr) {
    m_initialSortingOrder = m_sr->sortingOrder;
    initialSortingLayerName = m_sr->sortingLayer.Name();
  }
  m_state = STATE_DISABLED;
}

void DragDropPart::SetToWaiting() {
  m_state = STATE_ENABLED;
  RestoreSorting();
  if (m_col) m_col->SetEnabled(true);
  for (const auto& target : targets) target->RenderBelowPickedPart(PICKED_UP_ORDER_IN_LAYER);
}

void DragDropPart::Reset() {
  // Initialize records the current pose and sorting as the home ones, so both must be put back
  // before it runs at the end.
  Owner().SetPosition(m_initialPosition);
  Owner().SetLocalScale(m_initialScale);
  Owner().SetLocalRotation(m_initialRotation);
  if (m_col) m_col->SetEnabled(true);
  RestoreSorting();
  for (const auto& target : targets) target->Reset();
  m_evData = nullptr;
  m_target = nullptr;
  m_timer = 0;
  Initialize(false);
}

void DragDropPart::Complete() {
  m_state = STATE_COMPLETED;
  if (m_col) m_col->SetEnabled(false);
  if (m_target) {
    if (m_sr) {
      m_sr->sortingOrder = m_target->InitialSortingOrder();
      m_sr->sortingLayer = m_target->SortingLayerID();
    }
    m_target->Disable();
  }
  OnPartCompleted.Raise(*this);
}

void DragDropPart::SetToPicked() {
  SoundInterface::PlaySoundOneShot(partPickupSound);
  m_timer = 0;
  // The pulse may have left the size anywhere within a tenth of normal.
  Owner().SetLocalScale(m_initialScale);
  Owner().SetLocalRotation(m_pickedUpRotation);
  if (m_sr) {
    m_sr->sortingOrder = PICKED_UP_ORDER_IN_LAYER;
    m_sr->sortingLayer = SortingLayer::Named(pickedSortingLayerName);
  }
  m_target = nullptr;
  m_state = STATE_PICKED;
}

void DragDropPart::Pressed(const Pointer& pointer) {
  if (!IsPartEnabled() && !IsPartReleased()) return;
  // A part flying home holds no target.
  if (IsPartReleased() && m_target) m_target->SetOccupied(false);
  // The pointer is kept by address, so FollowFinger reads its current position each frame; it must
  // outlive the drag.
  m_evData = &pointer;
  SetToPicked();
}

void DragDropPart::Released(const Pointer&) {
  if (!IsPartPicked()) return;
  m_evData = nullptr;
  ChooseTarget();
}

void DragDropPart::ChooseTarget() {
  const Vec3 position = Owner().Position();
  Vec3 goal(ENDLESS);
  Ref<DragDropTarget> chosen;
  for (const auto& target : targets) {
    if (target->IsOccupied()) continue;
    const float distance = glm::distance(position, target->Position());
    if (!chosen) {
      // Only the first choice is tested against ERR; a later target must be nearer still, so it is
      // within reach too. With ERR at 1 and distances 3, 0.8 and 0.5, the first is passed over,
      // the second chosen, and the third replaces it.
      if (distance <= ERR) {
        chosen = target;
        goal = target->Position();
      } else {
        goal = m_initialPosition;
      }
    } else if (distance < glm::distance(position, chosen->Position())) {
      chosen = target;
      goal = target->Position();
    }
  }
  // With every target taken the part has nowhere to go but home.
  if (!chosen) goal = m_initialPosition;
  if (goal == m_initialPosition) OnPartIncorrect.Raise();

  m_targetPosition = goal;
  m_target = chosen;
  if (chosen) {
    m_targetRotation = chosen->LocalRotation();
    // Assigned on release, not on arrival; Pressed frees it if the part is caught on the way.
    chosen->Assign();
  } else {
    m_targetRotation = m_initialRotation;
  }
  m_moveStartPosition = position;
  m_timer = 0;
  m_state = STATE_SNAPPING;
}

void DragDropPart::Update() {
  switch (m_state) {
    case STATE_ENABLED: {
      const auto pulse = static_cast<float>(std::sin(ANIM_SPEED * Time::Now()));
      // Measured from the initial scale, so the pulse does not drift: a scale of 2 swings between
      // 1.8 and 2.2.
      Owner().SetLocalScale(m_initialScale + PULSE * m_initialScale * pulse);
      break;
    }
    case STATE_PICKED:
      FollowFinger();
      break;
    case STATE_SNAPPING:
      Snap();
      break;
    default:
      break;
  }
}

void DragDropPart::FollowFinger() {
  const auto camera = Camera::Main();
  if (!camera || !m_evData) return;
  const Ray ray = camera->ScreenToRay(m_evData->position);
  // The hit only tells that the pointer is over the ground. The part itself moves on the level
  // plane through its home position, and off the ground it stays where it was.
  if (!Physics::CastRay(ray, ENDLESS, {.layers = m_groundMask})) return;
  Vec3 point;
  if (LinePlaneIntersection(point, ray.origin, ray.direction, UP, m_initialPosition)) Owner().SetPosition(point);
}

void DragDropPart::Snap() {
  m_timer += Time::Delta();
  if (m_timer < ANIM_DURATION) {
    const float t = m_timer / ANIM_DURATION;
    Owner().SetPosition(Lerp(m_moveStartPosition, m_targetPosition, t));
    Owner().SetLocalRotation(glm::slerp(m_pickedUpRotation, m_targetRotation, t));
    return;
  }
  m_timer = 0;
  if (m_targetPosition == m_initialPosition) {
    SetToWaiting();
  } else {
    Complete();
  }
  // The last step of the glide falls short of the goal, so the exact pose is set here.
  Owner().SetPosition(m_targetPosition);
  Owner().SetLocalRotation(m_targetRotation);
}

void DragDropPart::RestoreSorting() const {
  if (!m_sr) return;
  m_sr->sortingOrder = m_initialSortingOrder;
  if (!initialSortingLayerName.empty()) m_sr->sortingLayer = SortingLayer::Named(initialSortingLayerName);
}

bool DragDropPart::LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineVec, Vec3 planeNormal,
                                         Vec3 planePoint) {
  const float dotNumerator = glm::dot(planePoint - linePoint, planeNormal);
  const float dotDenominator = glm::dot(lineVec, planeNormal);
  if (dotDenominator == 0) {
    intersection = Vec3(0);
    return false;
  }
  // The ratio counts lengths of lineVec, which need not be a unit vector. From (0, 10, 0) along
  // (0, -2, 0) to the plane y = 0 it is -10 / -2 = 5; times the length 2 that makes 10, and the
  // point is (0, 0, 0).
  intersection = linePoint + SetVectorLength(lineVec, dotNumerator / dotDenominator * glm::length(lineVec));
  return true;
}

// A negative size reverses the vector, as happens for a plane behind the line's start.
Vec3 DragDropPart::SetVectorLength(Vec3 vector, float size) { return Normalized(vector) * size; }

}  // namespace minigames
