#pragma once

#include <string>

namespace platform {

/// The platform's way into the game: calls by name on the receiver object, which are lost while there is none.
class Receiver {
 public:
  /// Arrives at the beginning of the next frame, in the order sent.
  static void PostMessage(int action, int tag = 0, const std::string& value = "");
  static void PostBackground(bool isInBackground);
  /// At once, for when no frames run.
  static void TellBackground(bool isInBackground);
};

}  // namespace platform
