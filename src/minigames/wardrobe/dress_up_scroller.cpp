/*
 * Glides a scroll view's content so that a given entry comes into view. ScrollTo works out the
 * goal and starts the Scroll routine, which moves the content a little each frame.
 */
#include "minigames/wardrobe/dress_up_scroller.h"

#include "engine/base/easing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace minigames {

void DressUpScroller::Describe(Fields<DressUpScroller>& fields) {
  fields.Required("scrollRect", &DressUpScroller::m_scrollRect);
}

void DressUpScroller::ScrollTo(UiRect& item) {
  // Positions are read below, so pending layout changes must be applied first.
  Canvas::UpdateLayout();
  if (!m_scrollRect->content) return;
  const Object& content = m_scrollRect->content->Owner();
  // With the viewport at y -20 and the item at -300, the target is 320.
  const Vec3 target{content.LocalPosition().x,
                    -(m_scrollRect->Viewport().Owner().LocalPosition().y + item.Owner().LocalPosition().y), 0};
  // Only forward moves run: content already at 400 stays there.
  if (target.y <= content.LocalPosition().y) return;
  m_scroll.Stop();
  m_scroll = StartRoutine(Scroll(target));
}

Routine DressUpScroller::Scroll(Vec3 target) {
  Object& content = m_scrollRect->content->Owner();
  const Vec3 start = content.LocalPosition();
  float elapsed = 0;
  while (true) {
    elapsed += Time::Delta();
    const float fraction = std::min(elapsed / SCROLL_TIME, 1.0f);
    const float eased = Eased(Ease::InOutQuad, fraction);
    content.SetLocalPosition({glm::mix(start.x, target.x, eased), glm::mix(start.y, target.y, eased), 0});
    co_await NextFrame();
    // Tested after the move, so a full run lands exactly on the target.
    if (m_scrollRect->NormalizedPosition().y <= 0 || fraction >= 1) co_return;
  }
}

}  // namespace minigames
