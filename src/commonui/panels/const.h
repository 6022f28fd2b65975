#pragma once

// Kept as part of the game's named set, though nothing includes this header.

#include <string>

namespace commonui {

/// Constants that the library's panels share.
class Const {
 private:
  static inline std::string _channelName;
};

}  // namespace commonui
