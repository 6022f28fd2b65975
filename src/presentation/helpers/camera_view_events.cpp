/*
 * Compares the renderer's visibility with the last known state each frame, and raises an event
 * only when it changes.
 */
#include "presentation/helpers/camera_view_events.h"

#include "engine/render/renderer.h"

namespace presentation {

void CameraViewEvents::Update() {
  if (!m_rendererComponent) m_rendererComponent = GetComponent<Renderer>();
  if (!m_rendererComponent || m_rendererComponent->IsVisible() == m_isVisible) return;
  m_isVisible = !m_isVisible;
  (m_isVisible ? BecameVisible : BecameInvisible).Raise(*this);
}

}  // namespace presentation
