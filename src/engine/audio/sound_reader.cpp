/*
 * Lets libsndfile decode an asset from memory. The whole file is held as a string, and a set of
 * callbacks plays the part of a file over it by moving a byte offset.
 */
#include "engine/audio/sound_reader.h"

#include <algorithm>
#include <cstdio>

#include <sndfile.hh>

#include "engine/assets/assets.h"

namespace engine {
namespace {

/// Decodes a file whose bytes it holds.
class Decoder final : public SoundReader {
 public:
  explicit Decoder(const std::string& path) : m_bytes(Assets::Read(path)), m_file(m_access, this) {
    // A frame count of SF_COUNT_MAX means that the length is unknown.
    if (m_file.error() || m_file.channels() > 2 || m_file.frames() == SF_COUNT_MAX) {
      throw LoadError(path, 1, "not a whole sound of one or two channels");
    }
  }

  SoundFormat Format() const override { return {m_file.channels(), m_file.samplerate(), m_file.frames()}; }
  void Seek(std::int64_t frame) override { m_file.seek(frame, SEEK_SET); }
  size_t Read(std::span<std::int16_t> samples) override { return m_file.read(samples.data(), std::ssize(samples)); }

 private:
  static Decoder& Self(void* self) { return *static_cast<Decoder*>(self); }
  static sf_count_t ByteCount(void* self) { return std::ssize(Self(self).m_bytes); }
  static sf_count_t TellByte(void* self) { return Self(self).m_offset; }

  // The clamp keeps the offset within the bytes, which ReadBytes relies on: string::copy throws
  // when it starts beyond the end, but copies nothing when it starts right at it.
  static sf_count_t SeekByte(sf_count_t offset, int whence, void* self) {
    const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? TellByte(self) : ByteCount(self);
    return Self(self).m_offset = std::clamp<sf_count_t>(origin + offset, 0, ByteCount(self));
  }

  static sf_count_t ReadBytes(void* target, sf_count_t count, void* self) {
    const auto copied =
        static_cast<sf_count_t>(Self(self).m_bytes.copy(static_cast<char*>(target), count, TellByte(self)));
    Self(self).m_offset += copied;
    return copied;
  }

  std::string m_bytes;
  sf_count_t m_offset = 0;
  SF_VIRTUAL_IO m_access{ByteCount, SeekByte, ReadBytes, nullptr, TellByte};
  // Must stay the last member: opening it calls back at once, and needs the bytes, the offset and
  // the table to exist.
  SndfileHandle m_file;
};

}  // namespace

std::unique_ptr<SoundReader> SoundReader::OpenAsset(const std::string& path) { return std::make_unique<Decoder>(path); }

}  // namespace engine
