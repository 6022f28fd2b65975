/*
 * Plain byte-wise text helpers that hold no state and hand back new strings.
 */
#include "baselib/text/strings.h"

#include <algorithm>
#include <cctype>

namespace baselib {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  // The search resumes behind the inserted text, so replacing "a" with "aa" ends, and turns "aa"
  // into "aaaa".
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::vector<std::string> Split(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> pieces;
  for (std::size_t end = text.find(delimiter); end != text.npos; end = text.find(delimiter)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + delimiter.size());
  }
  // What follows the last delimiter, even if empty: "a,,b" gives "a", "" and "b".
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> Split(std::string_view text, char delimiter) { return Split(text, std::string(1, delimiter)); }

std::string ToUpper(std::string text) {
  // Taken as unsigned because std::toupper is undefined for negative values other than EOF.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

std::string ToLower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace baselib
