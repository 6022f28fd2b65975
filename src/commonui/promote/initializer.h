#pragma once

#include <functional>

namespace commonui {

/// Points the app shell's more-games switch at the promotion client, so that more games are allowed exactly when its
/// server has sent icons. Reading the switch brings the client to life.
class Initializer {
 public:
  /// Runs at start-up, before the first scene; running it again changes nothing.
  static void InitLoader();

 private:
  static inline std::function<bool()> s_isAllowMoreGame;
};

}  // namespace commonui
