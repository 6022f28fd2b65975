#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

/// A component that works on its object's UiRect, which it brings along. Subclasses may override any hook.
class UiElement : public Component {
 public:
  using Companion = UiRect;

  UiRect& GetRect() const {
    if (!m_rect) m_rect = Owner().GetOrAddComponent<UiRect>();
    return *m_rect;
  }

 private:
  mutable Ref<UiRect> m_rect;
};

}  // namespace engine
