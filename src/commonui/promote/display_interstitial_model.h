#pragma once

#include <string>

#include "commonui/common.h"

namespace commonui {

/// What an interstitial panel shows of the current offer.
struct DisplayInterstitialModel {
  std::string videoUrl;
  /// Never set.
  float duration = 0;
  /// Seconds before the video may be skipped.
  float videoSkipDelay = 0;
  std::string gameIconUrl;
  std::string gameName;
  std::string gameDesc;
  bool isShowSkip = false;
  /// The video's cover picture.
  std::string bgUrl;
  std::string appLink;
  std::string packageName;
  std::string pictureId;
  std::string pictureName;
  std::string videoName;
  std::string videoId;
};

}  // namespace commonui
