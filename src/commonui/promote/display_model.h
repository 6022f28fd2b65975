#pragma once

#include <memory>
#include <string>

#include "commonui/common.h"
#include "engine/render/texture.h"

namespace commonui {

/// What a more-games view shows of one promoted app: pictures ready to draw, or absent while they download.
struct DisplayModel {
  std::string desc;
  std::shared_ptr<Texture> icon;
  std::string iconUrl;
  std::shared_ptr<Texture> banner;
  /// Never set.
  std::shared_ptr<Texture> interstitial;
  /// The last "/"-separated segment of the picture's address.
  std::string textureId;
  std::string launchUrl;
  /// The link to open.
  std::string link;
  std::string appName;
  std::string packageName;
  std::string buttonText;
  /// Never set.
  bool isNew = false;
  std::string markType;
  int roundAngle = 0;
};

}  // namespace commonui
