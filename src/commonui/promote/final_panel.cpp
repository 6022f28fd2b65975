/*
 * Shows the closing card of an offer and passes its taps on. SetData keeps the offer and both
 * callbacks and fills in the texts and pictures; Started hooks up the controls. The handlers read
 * the stored members when tapped, so a later SetData takes effect without hooking them again.
 */
#include "commonui/promote/final_panel.h"

#include "baselib/helpers/extensions.h"
#include "commonui/images/web_image.h"
#include "commonui/promote/interstitial.h"
#include "commonui/text/i18n.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace commonui {

void FinalPanel::Describe(Fields<FinalPanel>& fields) {
  fields.Required("bgImage", &FinalPanel::bgImage);
  fields.Required("gameIcon", &FinalPanel::gameIcon);
  fields.Required("gameName", &FinalPanel::gameName);
  fields.Required("gameDesc", &FinalPanel::gameDesc);
  fields.Required("playBtn", &FinalPanel::playBtn);
  fields.Required("playText", &FinalPanel::playText);
  fields.Required("closeBtn", &FinalPanel::closeBtn);
}

void FinalPanel::SetData(const DisplayInterstitialModel& data, Callback close, Callback play) {
  // Kept as a copy because the click report needs the offer long after this call.
  model = data;
  onClickClose = std::move(close);
  onClickPlay = std::move(play);
  gameName->text = model.gameName;
  gameDesc->text = model.gameDesc;
  Interstitial::ShowPicture(*gameIcon, model.gameIconUrl);
  Interstitial::ShowPicture(*bgImage, model.bgUrl);
}

void FinalPanel::Started() {
  playText->text = I18N::Get("TAP_TO_PLAY");
  baselib::Extensions::OnUpClick(closeBtn->Owner(), [this](Object&, const Pointer&) {
    // The callback may be empty, in which case the tap does nothing.
    if (onClickClose) onClickClose();
  });
  // The background picture acts as a second play control, so a tap on either is reported and
  // handled alike.
  for (Object* control : {&playBtn->Owner(), &bgImage->Owner()}) {
    baselib::Extensions::OnUpClick(
        *control, [this](Object&, const Pointer&) { OnPlayTapped(); }, false);
  }
}

void FinalPanel::OnPlayTapped() {
  // The click is reported before the callback runs, and also when no callback was given.
  Interstitial::Report(model, "click");
  if (onClickPlay) onClickPlay();
}

}  // namespace commonui
