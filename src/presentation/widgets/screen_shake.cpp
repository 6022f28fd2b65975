/*
 * Jitters its object and eases a camera's orthographic size, on requests that arrive through
 * static events while it is enabled. A shake request only stores its values, which Update then
 * plays out frame by frame, while a zoom runs as a routine of its own.
 */
#include "presentation/widgets/screen_shake.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "presentation/hud/ui.h"

namespace presentation {

namespace {

/// Overshoots less than the easing of that name does.
float GentleOutBack(float time) {
  // Runs from -1 to 0, which gives 0 at the start and 1 at the end. The peak is about 1.037, two
  // thirds of the way through.
  const float left = time - 1;
  return left * left * (2 * left + 1) + 1;
}

}  // namespace

void ScreenShake::Describe(Fields<ScreenShake>& fields) {
  fields.Optional("mainCam", &ScreenShake::m_mainCam);
  fields.Optional("zoomOutOnStart", &ScreenShake::m_zoomOutOnStart);
  fields.Optional("zoomOutTime", &ScreenShake::m_zoomOutTime);
  fields.Optional("targetSize", &ScreenShake::m_targetSize);
}

void ScreenShake::Enabled() {
  UI::SetCamera(GetComponent<Camera>());
  OnScreenShaking.Add(this, &ScreenShake::BeginShake);
  OnScreenZoom.Add(this, &ScreenShake::BeginZoom);
}

void ScreenShake::Disabled() {
  OnScreenShaking.RemoveAll(this);
  OnScreenZoom.RemoveAll(this);
}

void ScreenShake::Started() {
  if (!m_mainCam) m_mainCam = Camera::Main();
  m_initPos = m_mainCam->Owner().LocalPosition();
  if (m_zoomOutOnStart) StartRoutine(Zoom());
}

void ScreenShake::BeginShake(float duration, float strength) {
  // A new request replaces the shake in progress and does not add to it.
  m_shakeDuration = duration;
  m_shakeMagnitude = strength;
}

void ScreenShake::BeginZoom(float targetSize) {
  m_targetSize = targetSize;
  StartRoutine(Zoom());
}

void ScreenShake::Update() {
  static Random random = Random::ForRun("screen shake");
  if (m_shakeDuration > 0) {
    // Each offset is taken from the resting position and not from the last one, so the camera
    // cannot drift away.
    Owner().SetLocalPosition(m_initPos + random.InsideSphere() * m_shakeMagnitude);
    m_shakeDuration -= Time::Delta();
  } else if (m_shakeDuration < 0) {
    // A duration below zero marks a shake that has just run out. The position is restored once,
    // and 0 then means idle.
    m_shakeDuration = 0;
    Owner().SetLocalPosition(m_initPos);
  }
}

Routine ScreenShake::Zoom() {
  const float initSize = m_mainCam->orthographicSize;
  for (float time = 0; time < m_zoomOutTime;) {
    time += Time::Delta();
    // Unclamped, since the easing goes past 1: a zoom from 5 to 10 swells to about 10.19 before it
    // settles.
    m_mainCam->orthographicSize = LerpUnclamped(initSize, m_targetSize, GentleOutBack(time / m_zoomOutTime));
    co_await NextFrame();
  }
}

}  // namespace presentation
