#pragma once

#include "engine/input/pointer_handlers.h"
#include "presentation/common.h"

namespace engine {
class Image;
class Tween;
}  // namespace engine

namespace presentation {

/// A dark veil that catches clicks while it is shown.
class TransparentOverlay final : public Component, public ClickHandler {
 public:
  static void Describe(Fields<TransparentOverlay>& fields);

  /// For any dark image: it catches the pointer from now on unless it is fading away.
  static Tween FadeVeil(Image& veil, float alpha, float seconds);

  Event<> OnClick;

  void EnableBlackOverlay();
  void DisableBlackOverlay();

  void Clicked(const Pointer&) override { OnClick.Raise(); }

 private:
  void FadeTo(float alpha, float seconds);

  Ref<Image> m_transparentOverlay;
};

}  // namespace presentation
