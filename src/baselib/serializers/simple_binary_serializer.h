#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "baselib/helpers/try_or_log.h"
#include "engine/storage/file.h"
#include "engine/storage/nrbf_mapping.h"
#include "engine/storage/safe_file.h"

namespace baselib {

/// Records to and from MS-NRBF streams (see engine/storage/nrbf_mapping.h). Failures are logged, never thrown.
class SimpleBinarySerializer {
 public:
  template <class T>
  static bool SerializeToBytes(const T& content, std::string& bytes) {
    bytes.clear();
    return TryOrLog([&] { bytes = engine::ToNrbf(content); });
  }

  template <class T>
  static bool WriteToFileByte(const T& content, const std::string& fileName) {
    std::string bytes;
    return SerializeToBytes(content, bytes) && TryOrLog([&] { engine::SafeFile::WriteOrThrow(fileName, bytes); });
  }

  /// None, with no log line, for no bytes and for a stream of another class.
  template <class T>
  static std::optional<T> FromBytes(std::string_view bytes, bool logError = true) {
    if (bytes.empty()) return std::nullopt;
    try {
      return engine::FromNrbf<T>(bytes, engine::NrbfMatch::ClassAndLibrary);
    } catch (const std::exception& failure) {
      if (logError) engine::Log::Error("{}", failure.what());
      return std::nullopt;
    }
  }

  /// None, with no log line, for a missing file.
  template <class T>
  static std::optional<T> ReadFromFileByte(const std::string& fileName, bool logError = true) {
    std::optional<T> record;
    if (engine::IsFile(fileName)) TryOrLog([&] { record = FromBytes<T>(engine::ReadFile(fileName), logError); });
    return record;
  }
};

}  // namespace baselib
