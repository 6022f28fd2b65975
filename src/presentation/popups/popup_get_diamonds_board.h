#pragma once

#include "engine/input/pointer_handlers.h"
#include "presentation/common.h"

namespace presentation {

/// The board of the get-diamonds popup. It swallows clicks, which would otherwise close the popup.
class PopupGetDiamondsBoard final : public Component, public ClickHandler {
 public:
  /// Leaves it at scale 0.
  void Initialize(float duration);
  void Show();
  /// Calls back once, when it has scaled out.
  void Hide(Callback onClosed);

  void Clicked(const Pointer&) override {}

 private:
  float m_duration = 0;
  Callback m_onClosed;
};

}  // namespace presentation
