/*
 * Plays the cached video of an offer and reports back through three callbacks: finished, skip and
 * play. SetData supplies the offer and the callbacks, Started wires the controls and starts the
 * clock, and Update waits for the video's length before counting down. A playback error leaves by
 * the same callback as a skip.
 */
#include "commonui/promote/video_play_panel.h"

#include <filesystem>
#include <limits>

#include "baselib/helpers/extensions.h"
#include "commonui/images/web_image.h"
#include "commonui/promote/interstitial.h"
#include "commonui/promote/promote_manager.h"
#include "commonui/text/i18n.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/video/video_player.h"

namespace commonui {
namespace {

/// What the clock shows before the video's length is known.
constexpr const char* FIRST_COUNT = "30";

std::string_view NameOf(VideoError error) {
  switch (error) {
    case VideoError::Missing:
      return "Missing";
    case VideoError::Undecodable:
      return "Undecodable";
    case VideoError::Unavailable:
      return "Unavailable";
  }
  // Reached only by a value outside the enumerators above.
  return "Unknown";
}

}  // namespace

void VideoPlayPanel::Describe(Fields<VideoPlayPanel>& fields) {
  fields.Required("video", &VideoPlayPanel::video);
  fields.Required("timeText", &VideoPlayPanel::timeText);
  fields.Required("soundBtn", &VideoPlayPanel::soundBtn);
  fields.Required("soundBtnMark", &VideoPlayPanel::soundBtnMark);
  fields.Required("skipBtn", &VideoPlayPanel::skipBtn);
  fields.Required("skipText", &VideoPlayPanel::skipText);
  fields.Required("blockBtn", &VideoPlayPanel::blockBtn);
  fields.Required("gameIcon", &VideoPlayPanel::gameIcon);
  fields.Required("gameName", &VideoPlayPanel::gameName);
  fields.Required("gameDesc", &VideoPlayPanel::gameDesc);
  fields.Required("playText", &VideoPlayPanel::playText);
}

void VideoPlayPanel::SetData(const DisplayInterstitialModel& data, Callback finished, Callback skip, Callback play) {
  model = data;
  // Subscribed before the path is set, so an error that follows from setting it finds its handler.
  video->OnError.Add(this, &VideoPlayPanel::OnVideoError);
  const std::string fullPath = PromoteManager::GetVideoFullLocalPath(model.videoUrl);
  std::error_code error;
  // With the error code given, a failed lookup does not throw and counts as no file, in which case
  // the player gets no path. The lookup takes the full path, the player the short one.
  if (std::filesystem::exists(fullPath, error)) {
    videoUrl = PromoteManager::GetVideoShortLocalPath(model.videoUrl);
    video->path = videoUrl;
  }
  gameName->text = model.gameName;
  gameDesc->text = model.gameDesc;
  Interstitial::ShowPicture(*gameIcon, model.gameIconUrl);
  onVideoFinished = std::move(finished);
  onClickSkip = std::move(skip);
  onClickPlay = std::move(play);
  Interstitial::Report(model, "show");
  isInited = true;
  videoSkipDelay = model.videoSkipDelay;
}

void VideoPlayPanel::Started() {
  startTime = Time::RealNow();
  timeText->text = FIRST_COUNT;
  skipText->text = I18N::Get("SKIP");
  playText->text = I18N::Get("TAP_TO_PLAY");
  soundBtnMark->Owner().SetActive(false);
  // Taps on the video and on the blocking area do the same thing.
  for (Object* area : {&blockBtn->Owner(), &video->Owner()}) {
    baselib::Extensions::OnUpClick(
        *area, [this](Object&, const Pointer&) { OnTapped(); }, false);
  }
  // Stays hidden until Update finds that the offer allows skipping and its delay has passed.
  skipBtn->Owner().SetActive(false);
  baselib::Extensions::OnUpClick(skipBtn->Owner(), [this](Object&, const Pointer&) {
    if (onClickSkip) onClickSkip();
  });
  baselib::Extensions::OnUpClick(soundBtn->Owner(), [this](Object&, const Pointer&) { ToggleSound(); });
}

void VideoPlayPanel::Update() {
  // The length is asked for in each frame until it is no longer 0. Until then neither the
  // countdown nor the skip control moves on, though the clock already runs from startTime.
  if (std::abs(duration) < std::numeric_limits<float>::min()) {
    duration = static_cast<float>(video->DurationMs()) / 1000;
    return;
  }
  if (isInited) {
    t = static_cast<float>(Time::RealNow() - startTime);
    if (duration >= t) {
      // The fraction is cut off: a 15.5 s video after 3.2 s shows "12".
      timeText->text = std::to_string(static_cast<int>(duration - t));
    } else {
      if (onVideoFinished) onVideoFinished();
      timeText->text = "0";
    }
  }
  // With a delay of 5, the control appears in the first frame where t reaches 5; with 0, as soon
  // as the length is known. An offer without skipping never gets here.
  if (model.isShowSkip && t >= videoSkipDelay) skipBtn->Owner().SetActive(true);
}

void VideoPlayPanel::OnVideoError(VideoError error) {
  Interstitial::Send(Interstitial::FAILED);
  // Leaves even when the offer allows no skipping, so a video that cannot play does not hold the
  // player here.
  if (onClickSkip) onClickSkip();
  Log::Error("Video Play Error===>{}", NameOf(error));
}

void VideoPlayPanel::OnTapped() {
  Interstitial::Report(model, "click");
  if (onClickPlay) onClickPlay();
}

void VideoPlayPanel::ToggleSound() {
  // The mark's own visibility is the mute state. It starts hidden, so the first tap shows it and
  // mutes the video.
  const bool isMuted = !soundBtnMark->Owner().IsActiveSelf();
  soundBtnMark->Owner().SetActive(isMuted);
  video->mute = isMuted;
}

}  // namespace commonui
