#pragma once

#include <string>

#include "commonui/common.h"

namespace commonui {

/// Sends one stored event report to the tracking server, signed with the app's package id. The answer is not read.
class Report {
 public:
  static Routine Resend(std::string appKey, std::string data);
};

}  // namespace commonui
