/*
 * Fades an image in or out as a veil, and decides at the start of each fade whether it catches the
 * pointer.
 */
#include "presentation/hud/transparent_overlay.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace presentation {

namespace {

constexpr float DARKNESS = 0.6f;
constexpr float SHOW_TIME = 0.5f;
constexpr float HIDE_TIME = 0.4f;

}  // namespace

void TransparentOverlay::Describe(Fields<TransparentOverlay>& fields) {
  fields.Optional("transparentOverlay", &TransparentOverlay::m_transparentOverlay);
}

void TransparentOverlay::EnableBlackOverlay() { FadeTo(DARKNESS, SHOW_TIME); }

void TransparentOverlay::DisableBlackOverlay() { FadeTo(0, HIDE_TIME); }

void TransparentOverlay::FadeTo(float alpha, float seconds) {
  if (m_transparentOverlay) FadeVeil(*m_transparentOverlay, alpha, seconds);
}

// Cancels the veil's running tween first, so that two fades never pull at it at once. With a
// target of 0.6 clicks are caught before the veil is fully dark; with 0 they pass through while it
// is still fading.
Tween TransparentOverlay::FadeVeil(Image& veil, float alpha, float seconds) {
  veil.catchesPointer = alpha > 0;
  Tween::Cancel(&veil);
  return Tween::Fade(&veil, alpha, seconds).Ease(Ease::OutQuad);
}

}  // namespace presentation
