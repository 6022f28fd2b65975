#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace baselib {

/// None unless all of the text, white space around it aside, is one decimal number. It may have either sign.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  constexpr std::string_view SPACE = " \t\r\n";
  text = text.substr(0, text.find_last_not_of(SPACE) + 1);
  if (text.empty()) return std::nullopt;
  text.remove_prefix(text.find_first_not_of(SPACE));
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

}  // namespace baselib
