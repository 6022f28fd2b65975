/*
 * Moves the content's anchored position by finger, wheel, glide or call, and measures in the
 * viewport's coordinates how far that leaves a gap at an edge. Drag handlers place the content
 * directly from where the drag began; LateUpdate then derives the speed from the movement, or,
 * with no finger down, lets Coast glide and spring back using that speed. ContentArea and Overrun
 * underlie all of this, so their sign and units must stay in step with the anchored position.
 * OnMoved is raised from LateUpdate alone, whatever moved the content.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

/// Units a second below which the content stops.
constexpr float REST_SPEED = 1;
/// A gap at the edge that is mere rounding.
constexpr float REST_GAP = 0.01f;
/// How much of a frame's movement under the finger goes into the speed that the content is let go with.
constexpr float SPEED_BLEND = 0.3f;
/// How far the content follows the first unit of a pull past its end.
constexpr float STRETCH = 0.55f;

/// How far the content gives when pulled past its end: ever less, and never a whole view.
float Stretched(float pull, float viewSize) {
  if (viewSize <= 0) return 0;
  const float yielded = std::abs(pull) * STRETCH;
  // With a view of 550, a pull of 1000 yields 550 and so gives 550 * 550 / 1100 = 275; however
  // long the pull, the result stays below 550.
  return std::copysign(yielded * viewSize / (yielded + viewSize), pull);
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
  fields.Optional("content", &ScrollView::content);
  fields.Optional("viewport", &ScrollView::m_viewport);
  fields.Optional("horizontal", &ScrollView::horizontal);
  fields.Optional("vertical", &ScrollView::vertical);
  fields.Optional("edge", &ScrollView::edge);
  fields.Optional("springTime", &ScrollView::springTime);
  fields.Optional("inertia", &ScrollView::inertia);
  fields.Optional("glide", &ScrollView::glide);
  fields.Optional("wheelStep", &ScrollView::wheelStep);
  fields.Optional("onMoved", &ScrollView::OnMoved);
}

Vec2 ScrollView::NormalizedPosition() const {
  if (!content) return Vec2(0);
  const Rect area = ContentArea();
  const Vec2 hidden = area.Size() - Viewport().Size();
  const Vec2 passed = Viewport().Area().min - area.min;
  Vec2 position;
  for (const int axis : {0, 1}) {
    // With content of 300 in a view of 100, 200 is hidden; 50 of it passed gives 0.25. When
    // nothing is hidden there is no length to divide by, so the answer is 1 or 0.
    position[axis] = hidden[axis] > REST_GAP ? passed[axis] / hidden[axis] : passed[axis] > REST_GAP ? 1 : 0;
  }
  return position;
}

void ScrollView::SetNormalized(int axis, float position) {
  if (!content) return;
  // A pending layout could still change the content's size, which the position is measured
  // against.
  LayoutGroup::ArrangeDirty();
  const Rect area = ContentArea();
  // At 0 the low edges meet; at 1 the content lies lower by all that is hidden, so the high edges
  // meet.
  const Vec2 wantedMin = Viewport().Area().min - (area.Size() - Viewport().Size()) * position;
  Vec2 moved = content->AnchoredPosition();
  moved[axis] += (wantedMin - area.min)[axis];
  content->SetAnchoredPosition(moved);
  velocity[axis] = 0;
}

// A touch stops the gliding content before any drag begins.
void ScrollView::DragPossible(const Pointer&) { velocity = Vec2(0); }

void ScrollView::DragBegan(const Pointer& pointer) {
  if (!IsActiveAndEnabled() || !content) return;
  const std::optional<Vec2> point = Viewport().ScreenToLocal(pointer.position);
  if (!point) return;
  // A later drag takes over from an earlier finger, whose moves Dragged then ignores.
  m_finger = &pointer;
  m_dragStart = *point;
  m_contentStart = m_lastPosition = content->AnchoredPosition();
  velocity = Vec2(0);
}

void ScrollView::Dragged(const Pointer& pointer) {
  if (m_finger != &pointer || !content) return;
  const std::optional<Vec2> point = Viewport().ScreenToLocal(pointer.position);
  if (!point) return;
  // Reckoned from the start of the drag and not from the last position, so that the stretch is not
  // applied again to content already stretched.
  Vec2 position = m_contentStart + *point - m_dragStart;
  const Vec2 overrun = Overrun(position - content->AnchoredPosition());
  // This brings the content back to the edge; an elastic view then gives way by the damped part of
  // the same pull. The overrun points back inwards, hence the subtraction.
  position += overrun;
  if (edge == ScrollEdge::Elastic) {
    position -= Vec2(Stretched(overrun.x, Viewport().Width()), Stretched(overrun.y, Viewport().Height()));
  }
  MoveContentTo(position);
}

void ScrollView::DragEnded(const Pointer& pointer) {
  if (m_finger == &pointer) m_finger = nullptr;
}

void ScrollView::Scrolled(const Pointer& pointer) {
  if (!IsActiveAndEnabled() || !content) return;
  // A plain wheel also moves a view that only slides sideways.
  const Vec2 notches = vertical ? pointer.scroll : Vec2(pointer.scroll.x - pointer.scroll.y, 0);
  const Vec2 shift = -notches * wheelStep;
  // Adding the overrun stops the wheel at the edge even in an elastic view; in a free one the
  // overrun is zero.
  MoveContentTo(content->AnchoredPosition() + shift + Overrun(shift));
}

void ScrollView::Enabled() {
  // With no shape remembered, the next layout differs from it and calls LayoutFinished.
  m_shape.reset();
  Canvas::OnLayoutUpdated.Add(this, &ScrollView::NoticeLayout);
}

void ScrollView::LateUpdate() {
  if (!content) return;
  // A child that passed the drag on may be gone before it can pass on the end.
  if (m_finger && !m_finger->isHeld) m_finger = nullptr;
  // Coasting comes before the movement is measured, so that OnMoved covers it in the same frame.
  if (!m_finger) Coast();

  const Vec2 position = content->AnchoredPosition();
  const Vec2 moved = position - std::exchange(m_lastPosition, position);
  // At a steady 1000 units a second the speed goes from 0 to 300, then 510. A finger that rests
  // before letting go brings it down the same way, so the content does not fly off.
  if (m_finger && inertia) velocity = Lerp(velocity, moved / Time::STEP, SPEED_BLEND);
  if (moved != Vec2(0)) OnMoved.Raise(NormalizedPosition());
}

void ScrollView::Disabled() {
  Canvas::OnLayoutUpdated.Remove(this, &ScrollView::NoticeLayout);
  m_finger = nullptr;
  velocity = Vec2(0);
}

void ScrollView::NoticeLayout() {
  if (!content) return;
  const Shape shape{Viewport().Size(), content->Size(), content->Owner().ChildCount()};
  if (std::exchange(m_shape, shape) != shape) LayoutFinished();
}

void ScrollView::Coast() {
  const Vec2 overrun = Overrun();
  // Content at rest is left untouched.
  if (overrun == Vec2(0) && velocity == Vec2(0)) return;

  const Vec2 start = content->AnchoredPosition();
  Vec2 position = start;
  for (const int axis : {0, 1}) {
    // Past an edge the spring takes over the axis, starting from the speed the content arrived
    // with.
    if (edge == ScrollEdge::Elastic && overrun[axis] != 0) {
      position[axis] = SmoothDamp(start[axis], start[axis] + overrun[axis], velocity[axis], springTime, Time::STEP);
    } else {
      // The power makes the loss independent of the step length: at a glide of 0.135, a speed of
      // 1000 is down to 135 after a second.
      velocity[axis] *= inertia ? std::pow(glide, Time::STEP) : 0;
      position[axis] += velocity[axis] * Time::STEP;
    }
    // Multiplying alone would take very long to reach zero, and the early return above needs
    // exactly zero.
    if (std::abs(velocity[axis]) < REST_SPEED) velocity[axis] = 0;
  }
  if (edge == ScrollEdge::Clamped) position += Overrun(position - start);
  MoveContentTo(position);
}

Rect ScrollView::ContentArea() const {
  // Local placements, not world ones: they hold at scale 0 and do not tremble with a moving camera.
  Rect area = content->Area();
  const Object* view = &Viewport().Owner();
  // Climbs from the content to the viewport, applying each level's scale and then its position to
  // carry the area into the parent's coordinates.
  for (Ref<Object> level = content->Owner(); level && level != view; level = level->Parent()) {
    const Vec2 position = level->LocalPosition();
    const Vec2 scale = level->LocalScale();
    area = {position + area.min * scale, position + area.max * scale};
  }
  // Content of 60 in a view of 100 has 40 spare. With its pivot at the left all 40 go on the
  // right, so its left edge is held to the view's.
  const Vec2 spare = glm::max(Viewport().Size() - area.Size(), Vec2(0));
  return {area.min - spare * content->Pivot(), area.max + spare * (1.0f - content->Pivot())};
}

Vec2 ScrollView::Overrun(Vec2 shift) const {
  if (edge == ScrollEdge::Free) return Vec2(0);
  const Rect area = ContentArea();
  const Rect& view = Viewport().Area();
  // A view from 0 to 100 over content from 10 to 210 gives -10: move left by 10. The area is no
  // smaller than the view, so at most one of the two terms counts on an axis.
  const Vec2 overrun = glm::min(view.min - area.min - shift, Vec2(0)) + glm::max(view.max - area.max - shift, Vec2(0));
  return {horizontal && std::abs(overrun.x) > REST_GAP ? overrun.x : 0,
          vertical && std::abs(overrun.y) > REST_GAP ? overrun.y : 0};
}

void ScrollView::MoveContentTo(Vec2 position) {
  const Vec2 current = content->AnchoredPosition();
  // A locked axis keeps its current position, whatever the caller worked out for it.
  content->SetAnchoredPosition({horizontal ? position.x : current.x, vertical ? position.y : current.y});
}

}  // namespace engine
