#pragma once

#include "presentation/popups/popup.h"

namespace presentation {

/// Asks whether to leave the minigame or to play on.
class PopupPause final : public Popup {
 public:
  static void Describe(Fields<PopupPause>& fields) {
    fields.Base<Popup>();
    fields.Action("Stay", &PopupPause::Stay);
    fields.Action("Leave", &PopupPause::Leave);
  }

  Event<> OnStayChosen;
  Event<> OnLeaveChosen;

  void Stay() { CloseAndRaise(OnStayChosen); }
  void Leave() { CloseAndLeave(OnLeaveChosen); }
};

}  // namespace presentation
