#pragma once

#include "presentation/popups/popup.h"

namespace presentation {

/// After a lost minigame: leave it, or try again.
class PopupLose final : public Popup {
 public:
  static void Describe(Fields<PopupLose>& fields) {
    fields.Base<Popup>();
    fields.Action("Leave", &PopupLose::Leave);
    fields.Action("Retry", &PopupLose::Retry);
  }

  Event<> OnLeaveChosen;
  Event<> OnRetryChosen;

  void Leave() { CloseAndLeave(OnLeaveChosen); }
  void Retry() { CloseAndRestart(OnRetryChosen); }
};

}  // namespace presentation
