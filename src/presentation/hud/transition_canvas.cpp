/*
 * Hides a change of scene behind a texture that moves over the screen. TransitBySailing adds the
 * caller's handler to OnOverlaySet and starts the move; when the texture reports back,
 * CompleteOverlay lets it reveal the loaded scene and then raises the event.
 */
#include "presentation/hud/transition_canvas.h"

#include "engine/particles/particle_emitter.h"
#include "engine/ui/canvas.h"
#include "presentation/hud/fade_texture.h"

namespace presentation {

void TransitionCanvas::Describe(Fields<TransitionCanvas>& fields) {
  fields.Required("fadeTexture", &TransitionCanvas::m_fadeTexture);
  fields.Action("TryCompleteOverlay", &TransitionCanvas::TryCompleteOverlay);
  fields.Action("CompleteOverlay", &TransitionCanvas::CompleteOverlay);
  fields.Action("FinishFadingAfterInterstitial", &TransitionCanvas::FinishFadingAfterInterstitial);
  fields.Action("SetTextureSpeed", &TransitionCanvas::SetTextureSpeed);
}

void TransitionCanvas::Created() {
  Singleton::Created();
  // A duplicate stops here, so only the instance is carried into later scenes.
  if (!IsInstance()) return;
  Owner().KeepAcrossLoads();
  m_currentCanvas = GetComponent<Canvas>();
  m_fadeTexture->Owner().SetActive(false);
}

void TransitionCanvas::Update() {
  // The canvas outlives the cameras of the scenes it passes through, so an empty reference is
  // filled again with the current main camera.
  if (m_currentCanvas && !m_currentCanvas->camera) m_currentCanvas->camera = Camera::Main();
}

void TransitionCanvas::TransitBySailing(ShipSwimDirection direction, float fadeTime, Callback onOverlaySet) {
  // Added before the move starts, so the handler is in place whenever the texture reports back.
  OnOverlaySet.Add(std::move(onOverlaySet));
  m_fadeTexture->Move(direction, fadeTime, Bind(this, &TransitionCanvas::TryCompleteOverlay), {});
}

void TransitionCanvas::CompleteOverlay() {
  Log::Error("Scene CompleteOverlay===================");
  m_fadeTexture->RevealLoadedScene();
  OnOverlaySet.Raise();
}

Routine TransitionCanvas::FinishFadingAfterInterstitial() {
  co_await NextFrame();
  CompleteOverlay();
}

void TransitionCanvas::SetTextureSpeed(float speed) { m_fadeTexture->Bubbles().simulationSpeed = speed; }

}  // namespace presentation
