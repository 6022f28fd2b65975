#pragma once

#include <string>
#include <vector>

#include "commonui/common.h"

namespace commonui {

/// One icon of the more-games list, as the promotion server sends it.
struct MoreGameEntryData {
  static void Describe(Fields<MoreGameEntryData>& fields);

  /// The name of the corner mark drawn on the icon.
  std::string markType;
  /// The icon's corner radius.
  int roundAngle = 0;
  std::string highIconUrl;
  /// The picture that is shown.
  std::string lowIconUrl;
  /// Opened when the icon is chosen.
  std::string appLaunchUrl;
  std::string appName;
};

/// The "data" member of the icon-list answer.
struct MoreGameEntryDataList {
  static void Describe(Fields<MoreGameEntryDataList>& fields);

  std::vector<MoreGameEntryData> appInfo;
};

}  // namespace commonui
