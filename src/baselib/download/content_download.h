#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "baselib/common.h"
#include "engine/base/date_time.h"
#include "engine/storage/file.h"

namespace baselib {

/// The partial file of one download. While it runs, the file holds the bytes received; at rest they are followed by a
/// trailer of 32 digits, the ticks of the server's Last-Modified time, which the next attempt sends back.
class ContentDownload {
 public:
  enum class ContentStateEnum { Downloading, Canceling, Completed, Failed };

  static constexpr const char* TEMP_EXTENSION_NAME = ".download";
  static constexpr int BUFFER_SIZE = 1024;
  static constexpr int FILE_LAST_MODIFIED_SIZE = 32;

  /// Takes up what an earlier attempt left, unless `isNew`. A file that cannot be opened is logged and stays closed.
  ContentDownload(std::string fileName, bool isNew);

  std::string TempFileFullName() const { return m_fileFullName + TEMP_EXTENSION_NAME; }
  bool IsOpen() const { return m_fs.has_value(); }
  /// The resume offset: how many bytes are kept from earlier attempts.
  int64_t LastTimeCompletedLength() const { return m_lastTimeCompletedLength; }
  /// The trailer's time, or the first moment for a fresh file.
  DateTime LastModified() const { return m_lastModified; }

  /// Makes ready for the body of a response with this time, which goes on from the kept bytes or replaces them.
  void Accept(DateTime responseTime, bool isContinuation);
  /// Drops the kept bytes and their time, so that the next request asks for the whole file.
  void Restart();
  bool HasResponse() const { return m_responseTime.has_value(); }
  /// Writes the start of the buffer. Throws.
  void Append(size_t count);

  /// A completed file takes the target's place, or throws. Any other stays for the next attempt if a response was
  /// accepted, and is deleted if not.
  void Close() { CloseFile(m_responseTime); }

  ContentStateEnum state = ContentStateEnum::Downloading;
  std::array<char, BUFFER_SIZE> buffer{};

 private:
  void OpenFile(bool isNew, bool failedRetry);
  bool ReadLastModified(DateTime& time);
  bool WriteLastModified(DateTime time);
  void CloseFile(std::optional<DateTime> lastModified);
  void Discard();

  std::string m_fileFullName;
  std::optional<File> m_fs;
  int64_t m_lastTimeCompletedLength = 0;
  DateTime m_lastModified;
  std::optional<DateTime> m_responseTime;
};

}  // namespace baselib
