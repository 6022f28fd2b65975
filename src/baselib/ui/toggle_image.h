#pragma once

#include "baselib/common.h"
#include "engine/input/pointer_handlers.h"
#include "engine/ui/image.h"

namespace baselib {

/// An image that a click switches between an on and an off picture.
/// Kept as part of the game's named set, though no scene places it.
class ToggleImage final : public Image, public ClickHandler {
 public:
  static void Describe(Fields<ToggleImage>& fields) {
    fields.Base<Image>();
    fields.Optional("IsOn", &ToggleImage::m_isOn);
    fields.Optional("OffSprite", &ToggleImage::OffSprite);
    fields.Optional("OnSprite", &ToggleImage::OnSprite);
  }

  /// Whenever it is set, before the picture changes.
  Event<bool> OnValueChanged;
  Picture OffSprite;
  Picture OnSprite;

  bool IsOn() const { return m_isOn; }
  void SetIsOn(bool isOn) {
    m_isOn = isOn;
    OnValueChanged.Raise(isOn);
    ShowState();
  }

  void Clicked(const Pointer&) override { SetIsOn(!m_isOn); }
  Vec2 NativeSize() const override { return StatePicture().Size(); }

 private:
  void Enabled() override { ShowState(); }
  void Started() override { ShowState(); }

  const Picture& StatePicture() const { return m_isOn ? OnSprite : OffSprite; }
  void ShowState() { picture = StatePicture(); }

  bool m_isOn = false;
};

}  // namespace baselib
