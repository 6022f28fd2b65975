/*
 * Sets the panel's anchors to the usable part of the screen, first on creation and then whenever a
 * frame finds that part changed.
 */
#include "baselib/ui/safe_area_ui.h"

#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"

namespace baselib {

void SafeAreaUI::Refresh() {
  const Rect usable = UsableArea({Vec2(0), Screen::Size()});
  if (!m_panel || std::exchange(m_lastSafeArea, usable) == usable) return;
  const Rect area = Conformed(usable);
  // Anchors are shares of the screen: 100 pixels of 2000 become 0.05.
  m_panel->SetAnchors({area.min / Screen::Size(), area.max / Screen::Size()});
  LogApplied(area);
}

void SafeAreaUI::Created() {
  m_panel = GetComponent<UiRect>();
  if (m_panel) return Refresh();
  Log::Error("Cannot apply safe area - no RectTransform found on {}", Owner().name);
  // Removes the whole object, not just this component.
  Owner().Destroy();
}

}  // namespace baselib
