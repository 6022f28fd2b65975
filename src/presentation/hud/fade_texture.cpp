/*
 * Slides a wipe in from one side, holds it at the centre and later carries it out on the other
 * side. A single tween covers the whole path: it is paused halfway, and RevealLoadedScene resumes
 * it. Whoever calls Move therefore has to call RevealLoadedScene after the centre callback, or the
 * wipe stays where it is.
 */
#include "presentation/hud/fade_texture.h"

#include "engine/particles/particle_emitter.h"
#include "engine/tween/tween.h"

namespace presentation {
namespace {

/// How far from the centre it starts and ends.
constexpr float INIT_X = 8192;
constexpr float CENTER_TOLERANCE = 0.01f;

}  // namespace

void FadeTexture::Describe(Fields<FadeTexture>& fields) { fields.Required("bubbles", &FadeTexture::m_bubbles); }

void FadeTexture::Move(ShipSwimDirection direction, float time, Callback centerReachCallback,
                       Callback endReachCallback) {
  Owner().SetActive(true);
  m_onCenterReached = std::move(centerReachCallback);
  m_onEndReached = std::move(endReachCallback);

  // Left starts at x = 8192 and travels to -8192; the other direction mirrors this.
  const float side = direction == ShipSwimDirection::Left ? 1 : -1;
  const Vec3 angles = Owner().LocalEuler();
  const Vec3 position = Owner().LocalPosition();
  Owner().SetLocalEuler({angles.x, angles.y, side > 0 ? 0 : 180});
  Owner().SetLocalPosition({INIT_X * side, position.y, position.z});
  StartRoutine(CrossToCenter(side, time));
}

Routine FadeTexture::CrossToCenter(float side, float time) {
  m_bubbles->Play();
  // The time is for the full path, so the pause at the centre comes on top of it.
  Tween::MoveLocalX(this, -INIT_X * side, time).Then(this, &FadeTexture::EndAction);
  // Multiplying by `side` lets one test serve both directions: from the left, -8192 * -1 is 8192,
  // which also falls towards 0.
  co_await Until([this, side] { return Owner().LocalPosition().x * side <= CENTER_TOLERANCE; });
  Tween::Pause(this);
  m_bubbles->Pause();
  // Calls a copy, since the callback may start another Move, which replaces the member.
  if (const Callback onCenterReached = m_onCenterReached) onCenterReached();
}

void FadeTexture::RevealLoadedScene() {
  m_bubbles->Play();
  Tween::Resume(this);
}

void FadeTexture::EndAction() {
  if (const Callback onEndReached = m_onEndReached) onEndReached();
  // Comes last, so the end callback still finds the object active.
  Owner().SetActive(false);
}

}  // namespace presentation
