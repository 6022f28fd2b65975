#pragma once

#include "presentation/buttons/animatable_button.h"

namespace presentation {

/// Leaves for the title screen. It also answers the back and menu keys, even while the strip is hidden.
class HomeButton final : public AnimatableButton {
 public:
  static inline Event<> OnHomeButtonClicked;

  void LoadIntroScene();

  void Created() override;
  void Update() override;
};

}  // namespace presentation
