#pragma once

#include <memory>
#include <optional>
#include <string>

#include "commonui/common.h"
#include "engine/storage/json.h"

namespace commonui {

/// The picture of a picture offer.
struct PicMaterialModel {
  std::string pic;
};

/// The video of a video offer, with its cover picture and the game's description.
struct VidMaterialModel {
  std::string vid;
  std::string name;
  std::string pic;
  std::string desc;
};

/// One interstitial offer of the promotion server, and the client's bookkeeping of its video.
struct InterstitialDataModel {
  static constexpr std::string_view MATERIAL_PICTURE = "pic";
  static constexpr std::string_view MATERIAL_VIDEO = "vid";

  /// Reads the "data" member of an answer whose "act" is not 0. Throws FormatError, naming the member, when a
  /// required one is missing or of the wrong kind.
  static InterstitialDataModel Read(const Json& data);

  bool IsPicture() const { return materialType == MATERIAL_PICTURE; }
  bool IsVideo() const { return materialType == MATERIAL_VIDEO; }

  std::string appLink;
  std::string appName;
  std::string appId;
  /// Only for a picture offer.
  std::optional<PicMaterialModel> materialsPic;
  /// Only for a video offer.
  std::optional<VidMaterialModel> materialsVid;
  /// Put back at the end of the queue by the present readiness check.
  bool isRecycled = false;
  /// Attempts to download its video.
  int triedCount = 0;
  /// Its video kept failing: it is skipped when it next comes to the head of the queue.
  bool willDrop = false;
  std::string materialType;
  std::string icon;
  std::string linkType;
  std::string appLaunchUrl;
  /// Seconds until the video may be skipped.
  float videoJumpDelay = 0;
  /// Whether a skip control is offered.
  bool isVideoSkip = false;
};

/// Offers are shared between the client's queue and the view that shows one.
using InterstitialOffer = std::shared_ptr<InterstitialDataModel>;

}  // namespace commonui
