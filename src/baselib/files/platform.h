#pragma once

#include <string>

namespace baselib {

/// The app's two folders, as they were when either was first asked for. Neither ends in "/".
class Platform {
 public:
  /// The packaged folder as a "file://" address: on a phone it can only be read through a request.
  static const std::string& STREAMING_ASSETS_PATH();
  static const std::string& PERSISTENT_DATA_PATH();
};

}  // namespace baselib
