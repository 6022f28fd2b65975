#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/ui/ui_element.h"

namespace engine {

/// A plain button, whose graphics darken while it is held: `Button: {onClick: {target: .., call: Dialog.Close}}`.
class Button : public UiElement, public PressHandler, public ReleaseHandler, public ClickHandler {
 public:
  static void Describe(Fields<Button>& fields);

  Event<> OnClick;
  /// One that is not, or whose group is not, still swallows presses.
  bool interactable = true;
  Color pressedShade{0.8f, 0.8f, 0.85f, 1};

  void Pressed(const Pointer& pointer) override;
  void Released(const Pointer& pointer) override;
  void Clicked(const Pointer& pointer) override;

 protected:
  void Disabled() override;

 private:
  bool Responds() const;
  void Shade(Color shade) const;
};

}  // namespace engine
