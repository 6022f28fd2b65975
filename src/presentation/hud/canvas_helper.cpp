/*
 * Fits a panel to the screen's safe area through its anchors, once at the start and again when a
 * frame finds that the area has changed.
 */
#include "presentation/hud/canvas_helper.h"

#include "engine/base/device.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

namespace presentation {

void CanvasHelper::Describe(Fields<CanvasHelper>& fields) {
  fields.Optional("safeAreaTransform", &CanvasHelper::m_safeAreaTransform);
}

void CanvasHelper::Update() {
  if (Device::system != OperatingSystem::Other && Screen::SafeArea() != m_lastSafeArea) ApplySafeArea();
}

void CanvasHelper::ApplySafeArea() {
  m_lastSafeArea = Screen::SafeArea();
  if (!m_safeAreaTransform) return;
  const Vec2 pixels = GetComponent<Canvas>()->PixelSize();
  // Anchors are fractions of the canvas: an edge at pixel 100 of 2000 becomes 0.05.
  m_safeAreaTransform->SetAnchors({m_lastSafeArea.min / pixels, m_lastSafeArea.max / pixels});
}

}  // namespace presentation
