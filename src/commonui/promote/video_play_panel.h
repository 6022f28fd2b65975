#pragma once

#include <string>

#include "commonui/common.h"
#include "commonui/promote/display_interstitial_model.h"

namespace engine {
class Graphic;
class Image;
class Label;
class VideoPlayer;
enum class VideoError;
}  // namespace engine

namespace commonui {

class WebImage;

/// The first stage of a video offer: the cached video with the seconds left, a mute switch and, once the offer allows
/// it, a skip control. A tap on the video opens the store and leaves the video playing.
class VideoPlayPanel final : public Component {
 public:
  static void Describe(Fields<VideoPlayPanel>& fields);

  /// Before the panel's first frame, which starts the countdown; the video starts by itself in the frame after.
  void SetData(const DisplayInterstitialModel& model, Callback onVideoFinished, Callback onClickSkip,
               Callback onClickPlay);

 private:
  void Started() override;
  void Update() override;
  void OnVideoError(VideoError error);
  void OnTapped();
  void ToggleSound();

  Ref<VideoPlayer> video;
  Ref<Label> timeText;
  Ref<Image> soundBtn;
  Ref<Image> soundBtnMark;
  Ref<Image> skipBtn;
  Ref<Label> skipText;
  Ref<Graphic> blockBtn;
  Ref<WebImage> gameIcon;
  Ref<Label> gameName;
  Ref<Label> gameDesc;
  Ref<Label> playText;

  /// Seconds; 0 until the player knows it.
  float duration = 0;
  /// Real seconds at the panel's first frame: the countdown runs on its own clock, not on the video's.
  double startTime = 0;
  float t = 0;
  /// The cached file, from the data folder.
  std::string videoUrl;
  float videoSkipDelay = 0;
  bool isInited = false;
  DisplayInterstitialModel model;
  Callback onVideoFinished;
  Callback onClickSkip;
  Callback onClickPlay;
};

}  // namespace commonui
