#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Padded, on one line.
std::string ToBase64(std::string_view bytes);

/// Skips white space. Throws FormatError.
std::string FromBase64(std::string_view text);

}  // namespace engine
