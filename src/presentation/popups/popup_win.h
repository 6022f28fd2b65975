#pragma once

#include "presentation/popups/popup.h"

namespace presentation {

/// Cheers a won minigame; its one button leaves it.
class PopupWin final : public Popup {
 public:
  static void Describe(Fields<PopupWin>& fields) {
    fields.Base<Popup>();
    fields.Action("Leave", &PopupWin::Leave);
  }

  Event<> OnButtonPress;

  void Leave() { CloseAndLeave(OnButtonPress); }
};

}  // namespace presentation
