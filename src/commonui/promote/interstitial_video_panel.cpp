/*
 * Runs a video offer as two panels that take turns. SetData gives both the model and their
 * callbacks; the video's two ending callbacks lead to ShowCard, which swaps the panels, and the
 * card's close callback destroys the whole offer. A play tap on either panel reaches OnClickPlay,
 * which reads the stored model, so SetData must have run before it.
 */
#include "commonui/promote/interstitial_video_panel.h"

#include "commonui/parent_control/parent_control_manager.h"
#include "commonui/promote/final_panel.h"
#include "commonui/promote/interstitial.h"
#include "commonui/promote/video_play_panel.h"

namespace commonui {

void InterstitialVideoPanel::Describe(Fields<InterstitialVideoPanel>& fields) {
  fields.Required("videoPanel", &InterstitialVideoPanel::videoPanel);
  fields.Required("finalPanel", &InterstitialVideoPanel::finalPanel);
}

void InterstitialVideoPanel::Started() {
  videoPanel->Owner().SetActive(true);
  finalPanel->Owner().SetActive(false);
}

void InterstitialVideoPanel::SetData(const DisplayInterstitialModel& data) {
  model = data;
  videoPanel->SetData(model, Bind(this, &InterstitialVideoPanel::ShowCard),
                      Bind(this, &InterstitialVideoPanel::ShowCard), Bind(this, &InterstitialVideoPanel::OnClickPlay));
  finalPanel->SetData(model,
                      Bind(this,
                           [this] {
                             Interstitial::Send(Interstitial::CLOSE);
                             Owner().Destroy();
                           }),
                      Bind(this, &InterstitialVideoPanel::OnClickPlay));
}

void InterstitialVideoPanel::ShowCard() {
  Interstitial::Send(Interstitial::CLOSE);
  videoPanel->Owner().SetActive(false);
  finalPanel->Owner().SetActive(true);
}

void InterstitialVideoPanel::OnClickPlay() {
  // The model is copied into the callback, which therefore does not need this panel to exist when
  // it runs.
  ParentControlManager::ShowBeforeLeaving(Owner(), [link = model] { Interstitial::OpenLink(link); });
}

}  // namespace commonui
