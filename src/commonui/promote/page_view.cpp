/*
 * Settles a scroll view on whole pages. A drag runs from DragBegan to DragEnded, where TurnOfDrag
 * decides whether a neighbouring page is wanted; GotoPage then stores the target in m_end, and
 * LateUpdate eases the content there. While m_drag is set the base class moves the content, and
 * afterwards _enableUpdate keeps the easing going until arrival. Init connects the indicator,
 * which calls back through ShowPage.
 */
#include "commonui/promote/page_view.h"

#include "commonui/promote/page_indicator.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"

namespace commonui {
namespace {

/// A flick is a move of more than this many pixels...
constexpr float FLICK_PIXELS = 50;
/// ...in less than this many seconds of real time.
constexpr double FLICK_SECONDS = 0.2;
/// The least movement, in pixels, that gives a flick a direction.
constexpr float FLICK_DIRECTION = 0.5f;
/// How near to its page the content must come to be put there.
constexpr float ARRIVED = 1;

// No touches also counts, so dragging with a mouse works.
bool IsSingleFinger() { return Input::TouchCount() <= 1; }

}  // namespace

void PageView::Describe(Fields<PageView>& fields) {
  fields.Base<ScrollView>();
  fields.Optional("pageIndicator", &PageView::pageIndicator);
  fields.Optional("pageDamp", &PageView::pageDamp);
  fields.Optional("dragEnableOutSide", &PageView::dragEnableOutSide);
  fields.Optional("autoInit", &PageView::autoInit);
  fields.Optional("onScrollStart", &PageView::onScrollStart);
  fields.Optional("onScrollOver", &PageView::onScrollOver);
  fields.Optional("onPageChange", &PageView::onPageChange);
}

// Gives an index, not a count: three children with one being destroyed give 1. No pages and one
// page both give 0.
int PageView::totalPage() const {
  if (!content) return 0;
  // Pages destroyed in this frame are still children until it ends, and would be turned to.
  int pages = 0;
  for (const Object* child : content->Owner().Children()) pages += child->IsBeingDestroyed() ? 0 : 1;
  return std::max(pages - 1, 0);
}

Ref<UiRect> PageView::Page(int index) const {
  int seen = 0;
  for (Object* child : content->Owner().Children()) {
    // Skips the same children as totalPage, so that both number the pages alike.
    if (child->IsBeingDestroyed()) continue;
    if (seen++ == index) return child->GetComponent<UiRect>();
  }
  return nullptr;
}

void PageView::GotoPage(int pageIndex, bool anim) {
  m_drag = false;
  // A drag that turns no page still springs back, because DragBegan has set _enableUpdate and
  // m_end still holds the current page's place.
  if (pageIndex == m_currentPage || !content) return;
  const Ref<UiRect> page = Page(pageIndex);
  if (!page) return;
  m_currentPage = pageIndex;
  // The content moves opposite to the page's offset: a page at x = 800 is shown with the content
  // at -800.
  m_end = -page->AnchoredPosition();
  _enableUpdate = true;
  // Raised before the content moves, so listeners see the new currentPage() with the old position.
  onPageChange.Raise();
  if (pageIndicator) pageIndicator->ShowPage(m_currentPage);
  if (!anim) {
    // Stops LateUpdate from settling, so a jump without animation does not raise onScrollOver.
    _enableUpdate = false;
    content->SetAnchoredPosition(m_end);
  }
}

void PageView::PrevPage() {
  if (HasPrevPage()) GotoPage(m_currentPage - 1, true);
}

void PageView::NextPage() {
  if (HasNextPage()) GotoPage(m_currentPage + 1, true);
}

PageView& PageView::Init(int /*page*/) {
  if (!content || content->Owner().ChildCount() == 0) return *this;
  if (horizontal) {
    content->SetPivot({0, 0.5f});
  } else if (vertical) {
    content->SetPivot({0.5f, 1});
  }
  if (pageIndicator) {
    pageIndicator->iPage(Ref<IPage>(this));
    // totalPage() is the last index, hence one more dot than that.
    pageIndicator->Build(totalPage() + 1);
  }
  return *this;
}

void PageView::LayoutFinished() {
  if (autoInit) Init();
}

bool PageView::TakesDrags() const {
  const Ref<Graphic> graphic = GetComponent<Graphic>();
  return graphic && graphic->catchesPointer;
}

void PageView::DragBegan(const Pointer& pointer) {
  if (!IsSingleFinger() || !TakesDrags()) return;
  m_drag = _enableUpdate = m_isIn = true;
  onScrollStart.Raise();
  if (content) m_contentPos = content->AnchoredPosition();
  // Real time, to match the clock that TurnOfDrag compares it with.
  m_dragTime = Time::RealNow();
  ScrollView::DragBegan(pointer);
}

void PageView::Dragged(const Pointer& pointer) {
  if (!IsSingleFinger() || (!dragEnableOutSide && !m_isIn)) return;
  m_dragEventData = &pointer;
  if (TakesDrags()) ScrollView::Dragged(pointer);
}

void PageView::DragEnded(const Pointer& pointer) {
  if (!IsSingleFinger() || !TakesDrags() || !m_drag) return;
  // Cleared at once, because Released also leads here: whichever call comes second finds m_drag
  // false and cannot turn another page.
  m_drag = false;
  m_dragEventData = nullptr;
  ScrollView::DragEnded(pointer);
  const int turn = TurnOfDrag(pointer);
  if (turn < 0) PrevPage();
  if (turn > 0) NextPage();
}

int PageView::TurnOfDrag(const Pointer& pointer) const {
  if (!content || (!horizontal && !vertical)) return 0;
  const int axis = horizontal ? 0 : 1;
  // Content pulled right shows the page to its left, the previous one; content pulled up shows the one below, the next.
  const int forward = horizontal ? 1 : -1;
  const Vec2 moved = pointer.position - pointer.pressPosition;
  // A flick 60 pixels to the left in 0.1 s turns to the next page however little the content
  // moved. A flick straight across the scroll axis turns none.
  if (glm::length(moved) > FLICK_PIXELS && Time::RealNow() - m_dragTime < FLICK_SECONDS) {
    if (moved[axis] >= FLICK_DIRECTION) return -forward;
    if (moved[axis] <= -FLICK_DIRECTION) return forward;
    return 0;
  }
  const float shifted = (content->AnchoredPosition() - m_contentPos)[axis];
  // A slower drag is judged by the content's own shift: in a view 800 wide it must pass 400.
  const float half = Viewport().Size()[axis] / 2;
  if (shifted > half) return -forward;
  if (shifted < -half) return forward;
  return 0;
}

void PageView::LateUpdate() {
  if (m_drag) {
    ScrollView::LateUpdate();
    return;
  }
  if (!_enableUpdate || !content || (!horizontal && !vertical)) return;
  const int axis = horizontal ? 0 : 1;
  const Vec2 position = content->AnchoredPosition();
  if (std::abs(position[axis] - m_end[axis]) > ARRIVED) {
    // At a pageDamp of 0.2 a distance of 100 shrinks to 80, then 64, and so on; the steps only
    // approach the target, so the ARRIVED test is what ends them.
    content->SetAnchoredPosition(Lerp(position, m_end, pageDamp));
    return;
  }
  content->SetAnchoredPosition(m_end);
  _enableUpdate = false;
  onScrollOver.Raise();
}

void PageView::ApplicationFocused(bool isFocused) {
  if (isFocused) return;
  m_isIn = false;
  // Ends the drag with the last pointer seen, so the pages settle instead of staying held by
  // m_drag.
  if (m_dragEventData) DragEnded(*m_dragEventData);
}

}  // namespace commonui
