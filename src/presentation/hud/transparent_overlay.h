#pragma once

#include "engine/input/pointer_handlers.h"
#include "presentation/common.h"

namespace engine {
class Image;
}

namespace presentation {

/// A dark veil that catches clicks while it is shown.
class TransparentOverlay final : public Component, public ClickHandler {
 public:
  static void Describe(Fields<TransparentOverlay>& fields);

  Event<> OnClick;

  void EnableBlackOverlay();
  void DisableBlackOverlay();

  void Clicked(const Pointer&) override { OnClick.Raise(); }

 private:
  void FadeTo(float alpha, float seconds);

  Ref<Image> m_transparentOverlay;
};

}  // namespace presentation
