#pragma once

#include "baselib/ui/usable_area_fitter.h"

namespace engine {
class UiRect;
}

namespace baselib {

/// Anchors its rectangle clear of both ends of a long screen. It does not ask the platform for its safe area.
/// Kept as part of the game's named set, though no scene places it.
class SafeAreaUI final : public UsableAreaFitter {
 public:
  void Refresh();

 private:
  void Created() override;
  void Update() override { Refresh(); }

  Ref<UiRect> m_panel;
  Rect m_lastSafeArea;
};

}  // namespace baselib
