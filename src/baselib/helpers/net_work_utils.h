#pragma once

#include <optional>
#include <string>

#include "engine/net/network.h"

namespace baselib {

/// Tells the device's own address.
class NetWorkUtils {
 public:
  using ADDRESSFAM = engine::AddressFamily;

  /// The last address of that family, or "" if there is none. None when IPv6 is asked of a device that lacks it.
  static std::optional<std::string> GetIP(ADDRESSFAM family) {
    if (family == ADDRESSFAM::IPv6 && !engine::Network::Supports(family)) return std::nullopt;
    const std::vector<std::string> addresses = engine::Network::Addresses(family);
    return addresses.empty() ? "" : addresses.back();
  }
};

}  // namespace baselib
