/*
 * Turns anchors, pivot, own size and anchored position into an object's local position and its
 * area around the pivot. The setters and the load, creation and parent callbacks all end in Place,
 * which writes both results. When the area has changed, Place also re-places the rectangles
 * beneath and marks layout groups dirty, so everything below is up to date when a setter returns.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

constexpr Rect WHOLE{Vec2(0), Vec2(1)};
constexpr Rect CENTER{Vec2(0.5f), Vec2(0.5f)};

void DisturbLayout(const Object& object) {
  if (const Ref<LayoutGroup> group = object.GetComponent<LayoutGroup>()) group->MarkDirty();
}

}  // namespace

void UiRect::Describe(Fields<UiRect>& fields) {
  fields.Optional("anchor", &UiRect::m_anchor);
  fields.Optional("pivot", &UiRect::m_pivot);
  fields.Optional("size", &UiRect::m_size);
  fields.Optional("margin", &UiRect::m_margin);
  fields.Optional("ignoresLayout", &UiRect::ignoresLayout);
}

// A local position other than the one Place wrote was set directly, so the offset is taken from
// the origin of that last placement: origin 200 and local position 230 give 30.
Vec2 UiRect::AnchoredPosition() const {
  const Vec2 local = Owner().LocalPosition();
  return m_placedAt == local ? m_position : local - m_anchor.origin;
}

void UiRect::SetAnchoredPosition(Vec2 position) { Place(position); }

void UiRect::SetSize(Vec2 size) {
  if (!m_anchor.isChosen) m_anchor.span = CENTER;
  // Over a chosen span 300 wide, a size of 200 is stored as -100, which Place adds to the span
  // again.
  SetOwnSize(size - AnchoredSpan().Size());
}

void UiRect::SetOwnSize(Vec2 size) {
  if (!m_anchor.isChosen) m_anchor.span = CENTER;
  m_size = size;
  Place(AnchoredPosition());
}

void UiRect::SetAnchors(const Rect& span) {
  m_anchor.span = span;
  m_anchor.isChosen = true;
  // The old origin stays in force until Place renews it, so the offset is kept and the rectangle
  // moves with its anchors.
  Place(AnchoredPosition());
}

void UiRect::SetPivot(Vec2 pivot) {
  m_pivot.share = pivot;
  Place(AnchoredPosition());
}

void UiRect::FillParent() {
  m_anchor.span = WHOLE;
  m_anchor.isChosen = true;
  m_size = Vec2(0);
  Place(Vec2(0));
}

Ref<UiRect> UiRect::ParentRect() const {
  const Ref<Object> parent = Owner().Parent();
  return parent ? parent->GetComponentInParents<UiRect>(Search::All) : nullptr;
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
  const auto corner = [this](float x, float y) { return Owner().ToWorld({x, y, 0}); };
  const auto& [min, max] = m_area;
  return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

std::optional<Rect> UiRect::ScreenRect() const {
  const Ref<Canvas> canvas = GetComponentInParents<Canvas>(Search::All);
  if (!canvas) return {};
  canvas->Root().Fit();
  Rect covered{Vec2(ENDLESS), Vec2(-ENDLESS)};
  for (const Vec3 corner : WorldCorners()) {
    const Vec2 pixel = canvas->WorldToScreen(corner);
    covered = {glm::min(covered.min, pixel), glm::max(covered.max, pixel)};
  }
  return covered;
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 pixel) const {
  const Ref<Canvas> canvas = GetComponentInParents<Canvas>(Search::All);
  if (!canvas) return {};
  // The camera may have moved since the last layout.
  canvas->Root().Fit();
  return RayToLocal(canvas->ScreenToRay(pixel));
}

std::optional<Vec2> UiRect::RayToLocal(const Ray& ray) const {
  // Solves origin + t * direction = position + x * right + y * up, which needs no scale along z.
  const Mat4& matrix = Owner().WorldMatrix();
  const Vec3 right = matrix[0];
  const Vec3 up = matrix[1];
  const Vec3 offset = ray.origin - Vec3(matrix[3]);
  // Cramer's rule, in which t drops out. Right (2, 0, 0), up (0, 2, 0), direction (0, 0, 1) and
  // offset (6, 2, -5) give volume 4 and the point (12, 4) / 4 = (3, 1).
  const float volume = glm::dot(glm::cross(right, up), ray.direction);
  // The volume is 0 when the line runs along the plane or an axis has scale 0; there is no single
  // point then.
  if (!std::isnormal(volume)) return {};
  return Vec2(glm::dot(glm::cross(offset, up), ray.direction), glm::dot(glm::cross(right, offset), ray.direction)) /
         volume;
}

void UiRect::Loaded() { SettleDefaults(); }
void UiRect::Created() { SettleDefaults(); }
void UiRect::Enabled() { DisturbParentLayout(); }
void UiRect::Disabled() { DisturbParentLayout(); }
void UiRect::ChildrenChanged() {
  // A child with a rectangle hears of its new parent itself; rectangles beneath a plain child do not.
  for (const Object* child : Owner().Children()) {
    if (!child->GetComponent<UiRect>()) PlaceBeneath(*child);
  }
}

void UiRect::ParentChanged() {
  // A move that keeps its place in the world has given it a new local position; any other keeps the anchored one.
  const Vec2 local = Owner().LocalPosition();
  // The stored origin belongs to the former parent's coordinates, so a fresh one is worked out.
  Place(m_placedAt == local ? m_position : local - AnchorOrigin());
}

void UiRect::SettleDefaults() {
  if (!m_size) {
    const Ref<Graphic> graphic = GetComponent<Graphic>();
    const Vec2 native = graphic ? graphic->NativeSize() : Vec2(0);
    if (!m_anchor.isChosen && native == Vec2(0)) m_anchor.span = WHOLE;
    // Each axis takes the native size where its anchors coincide, and 0 where they stretch.
    m_size = glm::mix(Vec2(0), native, glm::equal(m_anchor.span.min, m_anchor.span.max));
  }
  const Vec2 lowMargin(m_margin.x, m_margin.y);
  const Vec2 bothMargins = lowMargin + Vec2(m_margin.z, m_margin.w);
  // Cleared once it is turned into size and position, so that settling again does not shrink the
  // rectangle twice.
  m_margin = Vec4(0);
  *m_size -= bothMargins;
  // Stretched over 400 with pivot 0.5, margins of 20 left and 40 right give own size -60 and
  // offset -10, so the edges lie at 20 and 360.
  Place(AnchoredPosition() + lowMargin - bothMargins * Pivot());
}

Rect UiRect::AnchoredSpan() const {
  const Ref<UiRect> parent = ParentRect();
  if (!parent) return {};
  const Rect& area = parent->Area();
  return {area.min + area.Size() * m_anchor.span.min, area.min + area.Size() * m_anchor.span.max};
}

Vec2 UiRect::AnchorOrigin() const {
  const Rect span = AnchoredSpan();
  return span.min + span.Size() * Pivot();
}

void UiRect::Place(Vec2 anchoredPosition) {
  m_anchor.origin = AnchorOrigin();
  m_position = anchoredPosition;
  m_placedAt = m_anchor.origin + anchoredPosition;
  Owner().SetLocalPosition(Vec3(*m_placedAt, Owner().LocalPosition().z));

  const Vec2 size = AnchoredSpan().Size() + OwnSize();
  const Rect area{-Pivot() * size, (1.0f - Pivot()) * size};
  // Rectangles beneath depend on this area and not on where it lies, so a mere move ends here.
  if (area == m_area) return;
  // Stored before going down, because the descendants read it through ParentRect.
  m_area = area;
  PlaceBeneath(Owner());
  DisturbLayout(Owner());
  DisturbParentLayout();
}

void UiRect::PlaceBeneath(const Object& parent) {
  for (const Object* child : parent.Children()) {
    // The nearest rectangle on each branch is enough: its own Place goes further down if its area
    // changes.
    if (const Ref<UiRect> rect = child->GetComponent<UiRect>()) {
      rect->Place(rect->AnchoredPosition());
    } else {
      PlaceBeneath(*child);
    }
  }
}

void UiRect::DisturbParentLayout() const {
  if (const Ref<Object> parent = Owner().Parent()) DisturbLayout(*parent);
}

}  // namespace engine
