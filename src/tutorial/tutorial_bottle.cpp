/*
 * Lets a finger drag the bottle. Pressed keeps the pointer and the grip offset, Update moves the
 * bottle with the pointer each frame, and Released lets go and reports where. Pulse and flight are
 * tweens on the same object, so a press cancels them before the drag.
 */
#include "tutorial/tutorial_bottle.h"

#include "core/sound/sound_interface.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace tutorial {

using core::ActionSounds;
using core::SoundInterface;

namespace {

constexpr float PULSE_SCALE = 1.1f;
constexpr float PULSE_SECONDS = 0.5f;

}  // namespace

void TutorialBottle::Describe(Fields<TutorialBottle>& fields) { fields.Optional("tapFX", &TutorialBottle::tapFX); }

void TutorialBottle::Initialize() {
  m_initialPosition = Owner().Position();
  Owner().SetLocalScale(0);
  Tween::Scale(Owner(), 1, m_showHideDuration).Then(this, &TutorialBottle::StartPulsating);
}

void TutorialBottle::StartPulsating() {
  Tween::Scale(Owner(), PULSE_SCALE, PULSE_SECONDS).Ease(Ease::InOutCubic).PingPong();
}

std::optional<Vec3> TutorialBottle::PointAtDepth(Vec2 pixel) const {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  // Measured to the initial position, so that the depth does not drift as the bottle is dragged.
  const float depth = glm::distance(camera->Owner().Position(), m_initialPosition);
  return camera->ScreenToRay(pixel).PointAt(depth);
}

void TutorialBottle::Pressed(const Pointer& pointer) {
  // Kept by address, so that Update reads the finger's current position; the pointer has to live
  // until the release.
  m_evData = &pointer;
  const Vec3 touched = PointAtDepth(pointer.position).value_or(Owner().Position());
  // A grip 1 to the right of the centre gives (1, 0, 0), which Update takes off again; without it
  // the centre would jump to the finger.
  offset = touched - Owner().Position();
  Tween::Cancel(Owner());
  Tween::Scale(Owner(), PULSE_SCALE, m_showHideDuration).Ease(Ease::InOutCubic);
  SoundInterface::PlaySoundOneShot(ActionSounds::TutorialFingerTap, Owner());
  if (tapFX) tapFX.Instantiate({.position = touched});
  OnTouched.Raise();
}

void TutorialBottle::Update() {
  if (!m_evData) return;
  if (const std::optional<Vec3> point = PointAtDepth(m_evData->position)) Owner().SetPosition(*point - offset);
}

void TutorialBottle::Released(const Pointer&) {
  if (!m_evData) return;
  // Cleared before the listeners run, or Update would go on dragging the bottle during its flight
  // back.
  m_evData = nullptr;
  // Cancelled first, so that a flight back that the listeners start is kept.
  Tween::Cancel(Owner());
  OnBottleReleased.Raise(Owner().Position());
  // A listener may have destroyed it, as feeding the baby does.
  if (Owner().IsBeingDestroyed()) return;
  Tween::Scale(Owner(), 1, m_showHideDuration).Then(this, &TutorialBottle::StartPulsating);
}

void TutorialBottle::FlyToInitialPosition() { Tween::Move(Owner(), m_initialPosition, m_showHideDuration); }

}  // namespace tutorial
