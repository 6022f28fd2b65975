#pragma once

#include <string>

#include "baselib/helpers/try_or_log.h"
#include "engine/storage/json_mapping.h"
#include "engine/storage/safe_file.h"

namespace baselib {

/// Records to JSON, with null for what is absent. Failures are logged, never thrown.
class SimpleJsonWriter {
 public:
  template <class T>
  static bool WriteToString(const T& record, std::string& str) {
    str.clear();
    return TryOrLog([&] { str = engine::ToJson(record, engine::JsonAbsence::Null); });
  }

  /// The name must have a folder part, which is created.
  template <class T>
  static bool WriteToFile(const T& record, const std::string& fileName) {
    std::string text;
    return WriteToString(record, text) && TryOrLog([&] {
             std::filesystem::create_directories(std::filesystem::path(fileName).parent_path());
             engine::SafeFile::WriteOrThrow(fileName, text);
           });
  }
};

}  // namespace baselib
