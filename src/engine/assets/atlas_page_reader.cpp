/*
 * Decodes a zstd-compressed page piece by piece: Read runs the decoder until the caller's span is
 * full, then notes how far the input was used, so that the next call goes on from there.
 */
#include "engine/assets/atlas_page_reader.h"

#include <stdexcept>

#include <zstd.h>

namespace engine {

void AtlasPageReader::Free::operator()(ZSTD_DCtx_s* stream) const { ZSTD_freeDCtx(stream); }

AtlasPageReader::AtlasPageReader(std::string bytes) : m_bytes(std::move(bytes)), m_stream(ZSTD_createDCtx()) {
  if (!m_stream) throw std::runtime_error("out of memory for decoding an atlas page");
}

AtlasPageReader::~AtlasPageReader() = default;

void AtlasPageReader::Read(std::span<std::uint8_t> into) {
  ZSTD_outBuffer out{into.data(), into.size(), 0};
  ZSTD_inBuffer in{m_bytes.data(), m_bytes.size(), m_readTo};
  // One call may give less than was asked for, so it is repeated. An empty span decodes nothing.
  while (out.pos < out.size) {
    const std::size_t before = out.pos;
    const std::size_t result = ZSTD_decompressStream(m_stream.get(), &out, &in);
    if (ZSTD_isError(result)) throw std::runtime_error(ZSTD_getErrorName(result));
    // The frame has ended, or nothing more comes of what is left.
    if (out.pos < out.size && (result == 0 || (in.pos == in.size && out.pos == before))) {
      throw std::runtime_error("an atlas page ends early");
    }
  }
  m_readTo = in.pos;
}

}  // namespace engine
