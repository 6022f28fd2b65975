#pragma once

#include <optional>
#include <string_view>

namespace appshell {

/// How values are spelled in the bridge's requests and messages.
class BridgeText {
 public:
  static const char* Flag(bool value) { return value ? "1" : "0"; }

  /// None unless all of the text, blanks around it aside, is one decimal number.
  static std::optional<int> ToInt(std::string_view text);
  static std::optional<float> ToFloat(std::string_view text);
};

}  // namespace appshell
