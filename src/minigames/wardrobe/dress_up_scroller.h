#pragma once

#include "minigames/common.h"

namespace engine {
class ScrollView;
class UiRect;
}  // namespace engine

namespace minigames {

/// Eases a scroll view forward until an entry is in view.
class DressUpScroller final : public Component {
 public:
  static constexpr float SCROLL_TIME = 1.25f;
  static void Describe(Fields<DressUpScroller>& fields);

  void ScrollTo(UiRect& item);

 private:
  Routine Scroll(Vec3 target);

  Ref<ScrollView> m_scrollRect;
  Routine m_scroll;
};

}  // namespace minigames
