#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace baselib {

/// Replaces every occurrence, from left to right. An empty `from` matches nothing.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// The pieces between the delimiters, empty ones included; there is always at least one.
std::vector<std::string> Split(std::string_view text, char delimiter);
/// The delimiter must not be empty.
std::vector<std::string> Split(std::string_view text, std::string_view delimiter);

/// Changes the ASCII letters only.
std::string ToUpper(std::string text);
std::string ToLower(std::string text);

}  // namespace baselib
