#include "presentation/popups/popup_ad_to_continue.h"

namespace presentation {

void PopupAdToContinue::Describe(Fields<PopupAdToContinue>& fields) {
  fields.Base<Popup>();
  fields.Optional("watchAdKey", &PopupAdToContinue::m_watchAdKey);
  fields.Action("WatchAd", &PopupAdToContinue::WatchAd);
  fields.Action("Leave", &PopupAdToContinue::Leave);
}

void PopupAdToContinue::WatchAd() {
  // A popup that is gone before the video ends would leave its result for the next gate to find.
  if (IsClosing()) return;
  m_gate.Request(m_watchAdKey, [this] { CloseAndRaise(OnWatchChosen); });
}

}  // namespace presentation
