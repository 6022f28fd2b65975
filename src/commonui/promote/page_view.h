#pragma once

#include "commonui/common.h"
#include "commonui/promote/i_page.h"
#include "engine/ui/scroll_view.h"

namespace commonui {

class PageIndicator;

/// A scroll view that snaps to whole pages, each one child of its content: a quick flick or a drag past half the view
/// turns one page, anything less springs back. Pages can also be turned in code, sliding or at once.
///
///     PageView: {content: Pages, vertical: false, pageIndicator: Dots}
class PageView final : public ScrollView, public IPage, public ReleaseHandler, public HoverHandler {
 public:
  static void Describe(Fields<PageView>& fields);

  /// Share of the remaining way covered in each frame while settling.
  float pageDamp = 0.2f;
  /// Drags count after the pointer has left the view.
  bool dragEnableOutSide = true;
  /// Initialises itself after each layout that changed its pages.
  bool autoInit = true;
  Ref<PageIndicator> pageIndicator;
  /// A drag of the pages has begun.
  Event<> onScrollStart;
  /// The content has arrived at a page.
  Event<> onScrollOver;
  /// The current page changed.
  Event<> onPageChange;

  /// The index of the last page; pages that are being destroyed do not count.
  int totalPage() const;
  int currentPage() const { return m_currentPage; }

  void ShowPage(int index) override { GotoPage(index, true); }
  /// Ends any drag. The index must name a page.
  void GotoPage(int pageIndex, bool anim = true);
  void PrevPage();
  void NextPage();
  bool HasPrevPage() const { return m_currentPage > 0; }
  bool HasNextPage() const { return m_currentPage < totalPage(); }
  /// Sets the content's pivot for its axis and builds the indicator's dots. The page argument is not used.
  PageView& Init(int page = 0);

  void DragBegan(const Pointer& pointer) override;
  void Dragged(const Pointer& pointer) override;
  void DragEnded(const Pointer& pointer) override;
  void Released(const Pointer& pointer) override { DragEnded(pointer); }
  void PointerExited(const Pointer&) override { m_isIn = false; }
  void Scrolled(const Pointer&) override {}
  void ApplicationFocused(bool isFocused) override;

 protected:
  void LateUpdate() override;
  void LayoutFinished() override;

 private:
  bool TakesDrags() const;
  /// The page that a drag ending here asks for: -1 the previous, 1 the next, 0 none.
  int TurnOfDrag(const Pointer& pointer) const;
  Ref<UiRect> Page(int index) const;

  double m_dragTime = 0;
  bool m_drag = false;
  Vec2 m_end{0};
  int m_currentPage = 0;
  bool _enableUpdate = false;
  Vec2 m_contentPos{0};
  /// Kept for a loss of focus in the middle of a drag.
  const Pointer* m_dragEventData = nullptr;
  bool m_isIn = false;
};

}  // namespace commonui
