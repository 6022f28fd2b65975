/*
 * Turns a press into a static event that carries the side set in the scene, so a listener
 * subscribes once for both halves and tells them apart by the direction.
 */
#pragma once

#include "engine/input/pointer_handlers.h"
#include "minigames/common.h"
#include "minigames/jumper/screen_position.h"

namespace minigames {

/// One half of the screen, to be pressed.
class JumperInput final : public Component, public PressHandler {
 public:
  static void Describe(Fields<JumperInput>& fields) {
    fields.Required("xAxisDirection", &JumperInput::m_xAxisDirection);
  }

  static inline Event<ScreenPosition> OnInputReceived;

  void Pressed(const Pointer&) override { OnInputReceived.Raise(m_xAxisDirection); }

 private:
  ScreenPosition m_xAxisDirection = ScreenPosition::None;
};

}  // namespace minigames
