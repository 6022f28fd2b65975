#pragma once

#include <string>

#include "baselib/helpers/g.h"

namespace commonui {

/// The shared waits, and the age test of the promotion client's cached files.
class G : public baselib::G {
 public:
  /// The file exists and was last written no more than C::CACHE_DATA_HOURS ago by the local clock.
  static bool IsCacheValid(const std::string& path);
};

}  // namespace commonui
