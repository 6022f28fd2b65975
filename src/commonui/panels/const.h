#pragma once

#include <string>

namespace commonui {

/// Constants that the library's panels share.
class Const {
 private:
  static inline std::string _channelName;
};

}  // namespace commonui
