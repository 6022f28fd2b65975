#pragma once

#include <string>
#include <string_view>

#include "commonui/common.h"

namespace commonui {

struct DisplayInterstitialModel;
class WebImage;

/// What the interstitial panels share: the messages that tell the bridge how an interstitial goes, so that the game's
/// sound and ad events follow, their reports, and how their pictures are fetched.
class Interstitial {
 public:
  static constexpr int START = 119;
  static constexpr int CLOSE = 120;
  static constexpr int FAILED = 121;

  /// Fed into the bridge as the platform's own message for that action.
  static void Send(int action);
  /// A "show" of a picture offer leaves out the video's name and id; every other report carries them.
  static void Report(const DisplayInterstitialModel& model, std::string_view actionType, bool withVideo = true);
  /// From the promotion client's cache first, where what the image fetches itself is also kept.
  static void ShowPicture(WebImage& image, const std::string& url);
  /// Logs and opens the offer's store link.
  static void OpenLink(const DisplayInterstitialModel& model);
};

}  // namespace commonui
