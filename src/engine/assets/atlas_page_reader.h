#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct ZSTD_DCtx_s;

namespace engine {

/// Decodes the file of an atlas page a little at a time, in the order of DecodeAtlasPage's bytes, so that a large page
/// never lies in memory whole.
class AtlasPageReader {
 public:
  explicit AtlasPageReader(std::string bytes);
  ~AtlasPageReader();
  AtlasPageReader(const AtlasPageReader&) = delete;
  AtlasPageReader& operator=(const AtlasPageReader&) = delete;

  /// Fills the span with the next pixel bytes. Throws std::runtime_error on damaged bytes, or when fewer are left.
  void Read(std::span<std::uint8_t> into);

 private:
  struct Free {
    void operator()(ZSTD_DCtx_s* stream) const;
  };

  std::string m_bytes;
  std::size_t m_readTo = 0;
  std::unique_ptr<ZSTD_DCtx_s, Free> m_stream;
};

}  // namespace engine
