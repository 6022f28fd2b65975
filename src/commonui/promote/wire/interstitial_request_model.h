#pragma once

#include <string>
#include <vector>

#include "commonui/common.h"

namespace commonui {

/// The body of the request for one interstitial offer.
struct InterstitialRequestModel {
  static void Describe(Fields<InterstitialRequestModel>& fields);

  std::string appId;
  std::string channel;
  /// Always "IOS": the service expects it, on every platform.
  std::string deviceType = "IOS";
  /// "LAND" when the screen is wider than high, else "PORT".
  std::string landOrPort;
  /// "CN" or "EN".
  std::string language;
  std::string udid;
  /// Milliseconds from 1970 to the launch, both on the local clock.
  std::string launchTime;
  /// Always empty.
  std::vector<std::string> installList;
};

}  // namespace commonui
