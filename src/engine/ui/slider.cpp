/*
 * Keeps a value within its range and shows it by anchoring the bar and the handle at its share of
 * their parents. A press or drag goes the other way: ShareAt turns the pixel into a share of the
 * track, Dragged turns that into a value, and SetValue limits, shows and announces it.
 */
#include "engine/ui/slider.h"

#include "engine/ui/canvas_group.h"

namespace engine {

void Slider::Describe(Fields<Slider>& fields) {
  fields.Optional("value", &Slider::m_value);
  fields.Optional("min", &Slider::m_min);
  fields.Optional("max", &Slider::m_max);
  fields.Optional("wholeNumbers", &Slider::m_wholeNumbers);
  fields.Optional("vertical", &Slider::m_vertical);
  fields.Optional("fill", &Slider::m_fill);
  fields.Optional("handle", &Slider::m_handle);
  fields.Optional("interactable", &Slider::interactable);
  fields.Optional("onChanged", &Slider::OnChanged);
}

void Slider::SetValue(float value) {
  const float before = std::exchange(m_value, Limited(value));
  Show();
  // Compared after limiting, so dragging on past an end raises nothing more.
  if (m_value != before) OnChanged.Raise(m_value);
}

void Slider::SetRange(float min, float max) {
  m_min = min;
  m_max = max;
  SetValue(m_value);
}

void Slider::Pressed(const Pointer& pointer) {
  const std::optional<float> share = ShareAt(pointer.position);
  const bool isOnHandle = m_handle && pointer.hit && pointer.hit.object->IsWithin(m_handle->Owner());
  // Taken at 0.53 with the handle at 0.5, the grip is 0.03, and the handle does not jump. A press
  // elsewhere has no grip and brings the handle to the finger.
  m_grip = share && isOnHandle ? *share - Share() : 0;
  Dragged(pointer);
}

void Slider::Dragged(const Pointer& pointer) {
  if (!interactable || !CanvasGroup::EffectOn(Owner()).interactable) return;
  if (const std::optional<float> share = ShareAt(pointer.position)) SetValue(Lerp(m_min, m_max, *share - m_grip));
}

void Slider::Loaded() {
  // Loaded values are limited and shown without raising OnChanged.
  m_value = Limited(m_value);
  Show();
}

float Slider::Limited(float value) const {
  // The minimum is applied last, so it wins if the range is the wrong way round.
  return std::max(m_min, std::min(m_wholeNumbers ? std::round(value) : value, m_max));
}

void Slider::Show() const {
  if (m_fill) {
    Rect span{Vec2(0), Vec2(1)};
    // At a share of 0.25 a horizontal bar is anchored from (0, 0) to (0.25, 1).
    span.max[Axis()] = Share();
    m_fill->FillParent();
    m_fill->SetAnchors(span);
  }
  if (m_handle) {
    Vec2 point(0.5f);
    point[Axis()] = Share();
    m_handle->SetAnchor(point);
  }
}

std::optional<float> Slider::ShareAt(Vec2 pixel) const {
  const Ref<UiRect> moving = m_handle ? m_handle : m_fill;
  const Ref<UiRect> track = moving ? moving->ParentRect() : Ref(GetRect());
  const std::optional<Vec2> point = track ? track->ScreenToLocal(pixel) : std::nullopt;
  // A track without length would mean dividing by zero.
  if (!point || track->Size()[Axis()] <= 0) return {};
  // May lie outside 0 to 1 when the finger is beyond the track; SetValue limits the outcome.
  return ((*point - track->Area().min) / track->Size())[Axis()];
}

}  // namespace engine
