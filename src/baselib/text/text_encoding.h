#pragma once

#include <string>
#include <string_view>

namespace baselib {

/// How text, which the program holds as UTF-8, is laid out as bytes. The platform's default is Utf8.
enum class TextEncoding { Utf8, Ascii, Latin1, Utf16LittleEndian, Utf16BigEndian };

/// What the encoding cannot hold becomes "?".
std::string EncodeText(std::string_view text, TextEncoding encoding);

/// Drops a byte-order mark.
std::string DecodeText(std::string_view bytes, TextEncoding encoding);

}  // namespace baselib
