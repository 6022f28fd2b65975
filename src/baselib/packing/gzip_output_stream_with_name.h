#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/storage/archive/deflater.h"

namespace baselib {

/// Writes a gzip stream that carries a file name and a comment. The base stream must outlive it.
class GZipOutputStreamWithName {
 public:
  static constexpr size_t DEFAULT_BUFFER_SIZE = 4096;

  /// An empty name or comment is left out.
  GZipOutputStreamWithName(std::ostream& baseOutputStream, std::string fileName, std::string comment);
  explicit GZipOutputStreamWithName(std::ostream& baseOutputStream, size_t size = DEFAULT_BUFFER_SIZE);
  /// Disposes of it; a failure can then only be logged.
  ~GZipOutputStreamWithName();

  /// From 0 to 9.
  void SetLevel(int level);
  int GetLevel() const { return m_deflater.Level(); }

  void Write(std::string_view buffer, size_t offset, size_t count);
  /// Completes the stream, after which nothing more may be written.
  void Finish();
  /// Finishes, and closes a base stream that is a file if this one owns it.
  void Dispose();

  bool isStreamOwner = true;

 private:
  enum class State { Header, Footer, Finished, Closed };

  void WriteHeader();
  void Put(std::string_view bytes);
  void PutNumber(uint32_t number);
  void CheckBase() const;

  std::ostream& m_base;
  engine::Deflater m_deflater;
  std::string m_fileName;
  std::string m_comment;
  State m_state = State::Header;
  uint32_t m_crc = 0;
  uint32_t m_length = 0;
};

}  // namespace baselib
