#pragma once

#include <string>

#include "commonui/common.h"

namespace commonui {

/// The body of the icon-list request.
struct MoreGameEntryDataRequestModel {
  static void Describe(Fields<MoreGameEntryDataRequestModel>& fields);

  std::string channel;
  /// The installed package id.
  std::string appId;
  /// "CN" or "EN".
  std::string language;
};

}  // namespace commonui
