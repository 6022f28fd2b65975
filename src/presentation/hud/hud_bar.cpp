#include "presentation/hud/hud_bar.h"

#include <optional>

#include "engine/ui/ui_rect.h"

namespace presentation {

std::vector<Rect> HudBar::CoveredOnScreen() {
  /// Below this many pixels a side, a bar is shrunk away or still growing in.
  constexpr float TOO_SMALL = 1;
  std::vector<Rect> covered;
  for (const Ref<HudBar>& bar : Instances()) {
    if (!bar || !bar->Owner().IsActive()) continue;
    const Ref<UiRect> area = bar->Owner().GetComponent<UiRect>();
    const std::optional<Rect> rect = area ? area->ScreenRect() : std::nullopt;
    if (rect && std::min(rect->Width(), rect->Height()) >= TOO_SMALL) covered.push_back(*rect);
  }
  return covered;
}

}  // namespace presentation
