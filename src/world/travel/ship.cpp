/*
 * Moves a boat in two ways: StartSailing takes it out of the picture while the camera runs ahead,
 * and SwimToPosition brings it to a given point and reports the arrival. AcceptTraveller hangs the
 * creature on the rig's handle, so that it goes along. Both trips loop the Swim animation on the
 * rig that Created looks up.
 */
#include "world/travel/ship.h"

#include "core/camera/camera_controller.h"
#include "core/sound/sound_interface.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "world/travel/ship_animations.h"

namespace world {
namespace {

constexpr float TOP_SPEED = 100;
constexpr float ACCELERATION = 20;
/// The camera runs so many times as fast as the ship, which therefore drifts to the back of the picture.
constexpr float FOCUS_SPEED_MULTIPLIER = 2;
/// In screen widths: how far behind the middle the ship may fall, and how far its last dash goes.
constexpr float TRAILING_BOUND = 1;
constexpr float DASH_END = 2;

}  // namespace

void Ship::Describe(Fields<Ship>& fields) {
  fields.Required("cameraFocusTarget", &Ship::m_cameraFocusTarget);
  fields.Optional("exitPoint", &Ship::exitPoint);
  fields.Optional("direction", &Ship::m_direction);
  fields.Optional("swimSound", &Ship::m_swimSound);
  fields.Optional("defaultBoatSpeed", &Ship::m_defaultBoatSpeed);
  fields.Action("AcceptTraveller", &Ship::AcceptTraveller);
}

void Ship::Created() {
  m_shipAnimations = GetComponentInChildren<ShipAnimations>();
  m_mainCam = Camera::Main();
}

void Ship::Started() {
  if (!m_shipAnimations) {
    Log::Error("Cannot use {}: assign ShipAnimations to its skeleton object", Owner().name);
  } else if (!m_hasSetSail) {
    // If SwimToPosition was called before Started, the Swim loop is already playing and Idle must
    // not replace it.
    m_shipAnimations->PlayAnimationLoop(ShipAnimation::Idle);
  }
}

// Needs the rig and its handle; AcceptTraveller checks for the rig before it calls this.
Vec3 Ship::DeckPosition() const { return m_shipAnimations->travellersHandle->Position(); }

void Ship::AcceptTraveller(Ref<Object> traveller) {
  if (!m_shipAnimations) return;
  traveller->SetParent(m_shipAnimations->travellersHandle);
  traveller->SetPosition(DeckPosition());
}

void Ship::StartSailing() {
  m_shipAnimations->PlayAnimationLoop(ShipAnimation::Swim);
  StartRoutine(SailOff());
}

Routine Ship::SailOff() {
  const float side = m_direction == presentation::ShipSwimDirection::Left ? -1 : 1;
  const auto camera = core::CameraController::Instance();
  camera->FocusOnTarget(m_cameraFocusTarget, false, ENDLESS, core::ZoomFactors::Medium, true);
  core::SoundInterface::PlaySoundOneShot(m_swimSound);

  Vec3 seen = m_mainCam->WorldToViewport(Owner().Position());
  // Viewport x runs from 0 at the left edge to 1 at the right, so 0.5 is the middle. Sailing
  // right, the loop ends once x has fallen to -0.5; sailing left, once it has risen to 1.5.
  for (float speed = 0; (seen.x - 0.5f) * side > -TRAILING_BOUND;) {
    const Vec3 step = RIGHT * (Time::Delta() * speed * side);
    // The focus may be the ship's own child.
    const Vec3 focus = m_cameraFocusTarget->Position();
    Owner().Move(step);
    // Set from the position read before the ship moved, so the focus gains exactly twice the step
    // even when the ship has just carried it along.
    m_cameraFocusTarget->SetPosition(focus + step * FOCUS_SPEED_MULTIPLIER);
    seen = m_mainCam->WorldToViewport(Owner().Position());
    // Speed starts at zero, so the first step goes nowhere; at 20 more each second the limit of
    // 100 is five seconds off.
    speed = std::min(speed + ACCELERATION * Time::Delta(), TOP_SPEED);
    co_await NextFrame();
  }

  // The last dash crosses the picture to the other side: viewport x is 2 when sailing right and -2
  // when sailing left. The point is fixed in the world from the present view, just before the
  // camera is locked.
  const Vec3 end = m_mainCam->ViewportToWorld({DASH_END * side, seen.y, seen.z});
  camera->LockCamera();
  Tween::Move(this, end, m_defaultBoatSpeed / 2).Ease(Ease::InSine);
}

void Ship::SwimToPosition(Vec3 targetPos, float time, Callback onArrived) {
  m_hasSetSail = true;
  StartRoutine(Swim(targetPos, time, std::move(onArrived)));
}

Routine Ship::Swim(Vec3 targetPos, float time, Callback onArrived) {
  m_shipAnimations->PlayAnimationLoop(ShipAnimation::Swim);
  co_await Tween::Move(this, targetPos, time).Ease(Ease::InOutSine);
  if (onArrived) onArrived();
  m_shipAnimations->PlayAnimationLoop(ShipAnimation::Idle);
}

}  // namespace world
