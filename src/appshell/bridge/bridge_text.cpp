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

std::vector<std::string> BridgeText::Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    parts.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  parts.emplace_back(text);
  return parts;
}

std::optional<int> BridgeText::ToInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> BridgeText::ToFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace appshell
