#include "appshell/bridge/bridge_text.h"

#include <charconv>

namespace appshell {

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  const char* end = text.data() + text.size();
  Number number{};
  const std::from_chars_result result = std::from_chars(text.data(), end, number);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return number;
}

}  // namespace

std::optional<int> BridgeText::ToInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> BridgeText::ToFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace appshell
