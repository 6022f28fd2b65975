#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/storage/file.h"

struct z_stream_s;

namespace engine {

/// Compresses a stream to raw deflate data, without the framing of zlib, gzip or zip.
class Deflater {
 public:
  static constexpr int DEFAULT_LEVEL = 6;
  static constexpr int BEST_LEVEL = 9;

  /// The sink receives at most bufferSize bytes at a time.
  Deflater(ByteSink sink, size_t bufferSize);
  ~Deflater();

  /// From 0, which only stores, to BEST_LEVEL; it holds for the bytes written from now on.
  void SetLevel(int level) { m_level = level; }
  int Level() const { return m_level; }

  void Write(std::string_view bytes);
  void Finish();

 private:
  template <class Step>
  void Drain(const Step& step);

  ByteSink m_sink;
  std::vector<char> m_buffer;
  std::unique_ptr<z_stream_s> m_stream;
  int m_level = DEFAULT_LEVEL;
  int m_appliedLevel = DEFAULT_LEVEL;
};

}  // namespace engine
