/*
 * Feeds bytes through zlib's raw deflate and hands the output to a sink, in pieces no larger than
 * one reused buffer. Write and Finish both go through Drain, which empties that buffer after each
 * zlib step. A new level takes effect at the next Write. Finish must come last, since zlib may
 * hold bytes back until then.
 */
#include "engine/storage/archive/deflater.h"

#include <algorithm>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace engine {
namespace {

constexpr int RAW_WINDOW_BITS = -MAX_WBITS;
constexpr int MEMORY_LEVEL = 8;
/// With less room than a block's marker takes, zlib would repeat the marker for ever.
constexpr size_t MIN_BUFFER_SIZE = 16;
constexpr size_t MAX_INPUT_SIZE = 1 << 30;

}  // namespace

Deflater::Deflater(ByteSink sink, size_t bufferSize)
    : m_sink(std::move(sink)), m_buffer(std::max(bufferSize, MIN_BUFFER_SIZE)), m_stream(std::make_unique<z_stream>()) {
  if (deflateInit2(m_stream.get(), m_level, Z_DEFLATED, RAW_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
}

Deflater::~Deflater() { deflateEnd(m_stream.get()); }

/// Repeats a step for as long as it fills the buffer.
template <class Step>
void Deflater::Drain(const Step& step) {
  // A step that fills the buffer exactly is run again, so the sink may get an empty piece.
  do {
    m_stream->next_out = reinterpret_cast<Bytef*>(m_buffer.data());
    m_stream->avail_out = m_buffer.size();
    step();
    m_sink({m_buffer.data(), m_buffer.size() - m_stream->avail_out});
  } while (m_stream->avail_out == 0);
}

void Deflater::Write(std::string_view bytes) {
  if (m_appliedLevel != m_level) {
    // Changing the level can push out bytes taken in at the old one, so this step needs draining
    // too.
    Drain([&] { deflateParams(m_stream.get(), m_level, Z_DEFAULT_STRATEGY); });
    m_appliedLevel = m_level;
  }
  while (!bytes.empty()) {
    m_stream->next_in = reinterpret_cast<const Bytef*>(bytes.data());
    // zlib counts input in 32 bits, so 2.5 GiB go in as 1, 1 and 0.5 GiB.
    m_stream->avail_in = std::min(bytes.size(), MAX_INPUT_SIZE);
    bytes.remove_prefix(m_stream->avail_in);
    Drain([&] { deflate(m_stream.get(), Z_NO_FLUSH); });
  }
}

void Deflater::Finish() {
  Drain([&] { deflate(m_stream.get(), Z_FINISH); });
}

}  // namespace engine
