#pragma once

#include "commonui/common.h"
#include "commonui/promote/display_interstitial_model.h"

namespace commonui {

class FinalPanel;
class VideoPlayPanel;

/// A video offer for another of our games, in two stages: the video, then the game's card. Its end in either way,
/// and the card's close control, tell the bridge that the interstitial has closed.
class InterstitialVideoPanel final : public Component {
 public:
  static void Describe(Fields<InterstitialVideoPanel>& fields);

  void SetData(const DisplayInterstitialModel& model);
  /// Opens the store page; the panel stays.
  void OnClickPlay();

 private:
  void Started() override;
  void ShowCard();

  Ref<VideoPlayPanel> videoPanel;
  Ref<FinalPanel> finalPanel;
  DisplayInterstitialModel model;
};

}  // namespace commonui
