#pragma once

#include <string>
#include <vector>

#include "commonui/common.h"

namespace commonui {

/// One app on the more-games page.
struct MoreGameBaseItem {
  std::string desc;
  std::string appName;
  /// The icon picture's address.
  std::string icon;
  /// The banner picture's address.
  std::string banPic;
  std::string launchUrl;
  std::string link;
  std::string appId;
  std::string isNew;
  std::string linkType;
};

struct BannerItem : MoreGameBaseItem {};
struct TableItem : MoreGameBaseItem {};

/// The data of the more-games page.
struct MoreGameDataModel {
  bool ifMoreGameOpen = false;
  int bannerRolliInterval = 0;
  int jumpOutTime = 0;
  std::vector<BannerItem> appBannerData;
  std::vector<TableItem> appTableData;
};

}  // namespace commonui
