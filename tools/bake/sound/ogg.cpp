/*
 * Encodes samples to Ogg Vorbis and decodes them again, entirely in memory. EncodeOgg feeds an
 * Encoder block by block; samples pass through the codec's analysis into packets, and the packets
 * into pages appended to a string. The headers are written on construction and the stream is
 * closed by Finish, after which the encoder is spent. DecodeOgg reads through a callback that eats
 * its way along a view of the bytes.
 */
#include "bake/sound/ogg.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace bake {
namespace {

constexpr float QUALITY = 0.4f;
constexpr size_t BLOCK_FRAMES = 4096;
// libsndfile draws this number at random, which is why the bake goes to the codec itself.
constexpr int STREAM_SERIAL = 1;

/// A Vorbis encoder that collects its Ogg pages in memory.
class Encoder {
 public:
  explicit Encoder(size_t channelCount) {
    vorbis_info_init(&m_info);
    if (vorbis_encode_init_vbr(&m_info, static_cast<long>(channelCount), SAMPLE_RATE, QUALITY) != 0) {
      throw std::runtime_error("the Vorbis encoder refuses this format");
    }
    vorbis_analysis_init(&m_state, &m_info);
    vorbis_block_init(&m_state, &m_block);
    ogg_stream_init(&m_stream, STREAM_SERIAL);
    WriteHeaders();
  }
  // The codec's structures point to one another, block to state and state to info, so a copy would
  // refer to the wrong object.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
  ~Encoder() {
    // Cleared in the reverse order of their making, since the later ones depend on the earlier.
    ogg_stream_clear(&m_stream);
    vorbis_block_clear(&m_block);
    vorbis_dsp_clear(&m_state);
    vorbis_info_clear(&m_info);
  }

  void Write(const Channels& channels, size_t first, size_t count) {
    // The codec lends one buffer per channel with room for `count` frames; Encode then tells it
    // how many were filled.
    float** buffers = vorbis_analysis_buffer(&m_state, static_cast<int>(count));
    for (size_t i = 0; i < channels.size(); ++i) std::copy_n(&channels[i][first], count, buffers[i]);
    Encode(count);
  }

  std::string Finish() {
    // A count of 0 tells the codec that the sound has ended, which makes it give out its last
    // packets.
    Encode(0);
    FlushPages();
    return std::move(m_bytes);
  }

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet packets[3];
    vorbis_analysis_headerout(&m_state, &comment, &packets[0], &packets[1], &packets[2]);
    for (ogg_packet& packet : packets) ogg_stream_packetin(&m_stream, &packet);
    vorbis_comment_clear(&comment);
    // Vorbis requires the audio to begin on a fresh page, so the headers are flushed by
    // themselves.
    FlushPages();
  }

  void Encode(size_t count) {
    vorbis_analysis_wrote(&m_state, static_cast<int>(count));
    // A block comes out once enough samples are in, so one write may yield none or several. Each
    // must be drained through the bitrate stage to become packets.
    while (vorbis_analysis_blockout(&m_state, &m_block) == 1) {
      vorbis_analysis(&m_block, nullptr);
      vorbis_bitrate_addblock(&m_block);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&m_state, &packet);) ogg_stream_packetin(&m_stream, &packet);
    }
  }

  void FlushPages() {
    for (ogg_page page; ogg_stream_flush(&m_stream, &page);) {
      m_bytes.append(reinterpret_cast<const char*>(page.header), page.header_len);
      m_bytes.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  }

  vorbis_info m_info;
  vorbis_dsp_state m_state;
  vorbis_block m_block;
  ogg_stream_state m_stream;
  std::string m_bytes;
};

// Works like fread: it copies what is left, up to the amount asked for, and returns 0 at the end.
size_t ReadBytes(void* target, size_t size, size_t count, void* source) {
  auto& rest = *static_cast<std::string_view*>(source);
  const size_t taken = rest.copy(static_cast<char*>(target), size * count);
  rest.remove_prefix(taken);
  return taken / size;
}

}  // namespace

std::string EncodeOgg(const Channels& channels) {
  Encoder encoder(channels.size());
  const size_t frames = channels[0].size();
  for (size_t first = 0; first < frames; first += BLOCK_FRAMES) {
    // 10000 frames go in as 4096, 4096 and 1808. The count is never 0 here, which would end the
    // stream early.
    encoder.Write(channels, first, std::min(BLOCK_FRAMES, frames - first));
  }
  return encoder.Finish();
}

Channels DecodeOgg(const std::string& bytes) {
  std::string_view rest = bytes;
  OggVorbis_File file;
  // With no seek callback the source is read straight through. The file keeps the address of
  // `rest`, which must live until ov_clear.
  if (ov_open_callbacks(&rest, &file, nullptr, 0, {.read_func = ReadBytes}) != 0) {
    throw std::runtime_error("not an Ogg Vorbis file");
  }
  Channels channels(ov_info(&file, -1)->channels);
  float** block = nullptr;
  for (long count; (count = ov_read_float(&file, &block, BLOCK_FRAMES, nullptr)) > 0;) {
    // The block belongs to the library and is valid until the next read, so it is copied at once.
    // A read may return fewer frames than asked for.
    for (size_t i = 0; i < channels.size(); ++i) channels[i].insert(channels[i].end(), block[i], block[i] + count);
  }
  ov_clear(&file);
  return channels;
}

}  // namespace bake
