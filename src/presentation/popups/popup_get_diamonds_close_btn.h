#pragma once

#include "engine/input/pointer_handlers.h"
#include "presentation/common.h"

namespace presentation {

/// Closes the get-diamonds popup. Its handlers hear one click only.
class PopupGetDiamondsCloseBtn : public Component, public ClickHandler {
 public:
  void AddTriggerAction(Callback action) { m_triggerEvent.Add(std::move(action)); }

  void Clicked(const Pointer&) override { std::exchange(m_triggerEvent, {}).Raise(); }

 private:
  Event<> m_triggerEvent;
};

}  // namespace presentation
