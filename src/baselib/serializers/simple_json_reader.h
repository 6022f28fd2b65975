#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "baselib/helpers/try_or_log.h"
#include "baselib/text/text_encoding.h"
#include "engine/storage/file.h"
#include "engine/storage/json_mapping.h"

namespace baselib {

/// Records from JSON. An empty text or a missing file quietly gives none or false; other failures are logged too. On
/// any of them `data` stays as it was.
class SimpleJsonReader {
 public:
  template <class T>
  static bool ReadFromString(T& data, std::string_view str) {
    return !str.empty() && TryOrLog([&] { data = engine::FromJson<T>(str); });
  }

  template <class T>
  static bool ReadFromFile(T& data, const std::string& fileName) {
    std::string bytes;
    return engine::IsFile(fileName) && TryOrLog([&] { bytes = engine::ReadFile(fileName); }) &&
           ReadFromString(data, DecodeText(bytes, MarkedEncoding(bytes)));
  }

  template <class T>
  static std::optional<T> ReadFromString(std::string_view str) {
    T data{};
    return ReadFromString(data, str) ? std::optional(std::move(data)) : std::nullopt;
  }

  template <class T>
  static std::optional<T> ReadFromFile(const std::string& fileName) {
    T data{};
    return ReadFromFile(data, fileName) ? std::optional(std::move(data)) : std::nullopt;
  }

 private:
  static TextEncoding MarkedEncoding(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return TextEncoding::Utf16LittleEndian;
    return bytes.starts_with("\xFE\xFF") ? TextEncoding::Utf16BigEndian : TextEncoding::Utf8;
  }
};

}  // namespace baselib
