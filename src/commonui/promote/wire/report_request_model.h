#pragma once

#include <string>

#include "commonui/common.h"

namespace commonui {

/// One event report for the tracking server.
struct ReportRequestModel {
  static void Describe(Fields<ReportRequestModel>& fields);

  std::string udid;
  std::string appId;
  std::string promoteAppId;
  /// Always "IOS": the service expects it, on every platform.
  std::string deviceType = "IOS";
  std::string channel;
  std::string version;
  std::string actionType;
  std::string adSource;
  std::string adShowType;
  std::string entranceSource;
  std::string pictureId;
  std::string videoName;
  std::string videoId;
  std::string pictureName;
  std::string adLocation;
  /// "yyyy-MM-dd HH:mm:ss" on the local clock.
  std::string localTime;
  /// "+08:00", "-05:00": whole hours only.
  std::string localTimeZone;
};

/// The tracking server's answer, which nothing reads.
struct ReportResponseModel {
  static void Describe(Fields<ReportResponseModel>& fields);
};

}  // namespace commonui
