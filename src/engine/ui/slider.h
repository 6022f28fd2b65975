#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/ui/ui_element.h"

namespace engine {

/// A value in a range, shown by a bar that grows and a handle that moves, each across its parent's rectangle:
/// `Slider: {fill: Track/Bar, handle: Track/Knob, max: 10}`. With `interactable: false` it is a progress bar.
class Slider final : public UiElement, public PressHandler, public DragHandler {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<Slider>& fields);

  Event<float> OnChanged;
  bool interactable = true;

  float Value() const { return m_value; }
  /// Kept within the range.
  void SetValue(float value);
  float Min() const { return m_min; }
  float Max() const { return m_max; }
  void SetRange(float min, float max);
  /// The value from 0 at the minimum to 1 at the maximum.
  float Share() const { return InverseLerp(m_min, m_max, m_value); }

  void Pressed(const Pointer& pointer) override;
  void Dragged(const Pointer& pointer) override;

 private:
  void Loaded() override;
  float Limited(float value) const;
  void Show() const;
  std::optional<float> ShareAt(Vec2 pixel) const;
  int Axis() const { return m_vertical ? 1 : 0; }

  float m_value = 0;
  float m_min = 0;
  float m_max = 1;
  bool m_wholeNumbers = false;
  bool m_vertical = false;
  Ref<UiRect> m_fill;
  Ref<UiRect> m_handle;
  /// How far from the handle's middle the finger took hold of it, as a share.
  float m_grip = 0;
};

}  // namespace engine
