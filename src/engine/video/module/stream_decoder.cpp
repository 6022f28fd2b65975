#include "engine/video/module/stream_decoder.h"

#include <string>

extern "C" {
#include <libavutil/error.h>
}

namespace engine {

StreamDecoder::StreamDecoder(const char* file, AVMediaType type) {
  AVFormatContext* format = nullptr;
  if (const int code = avformat_open_input(&format, file, nullptr, nullptr); code < 0) throw Failure(Describe(code));
  m_format.reset(format);
  if (const int code = avformat_find_stream_info(format, nullptr); code < 0) throw Failure(Describe(code));

  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(format, type, -1, -1, &codec, 0);
  if (index < 0 || !codec)
    throw Failure(fmt::format("no {} stream that can be decoded", av_get_media_type_string(type)));
  m_stream = format->streams[index];

  m_codec.reset(avcodec_alloc_context3(codec));
  if (!m_codec) throw Failure("out of memory");
  if (const int code = avcodec_parameters_to_context(m_codec.get(), m_stream->codecpar); code < 0) {
    throw Failure(Describe(code));
  }
  // One thread decodes in step with the game, and a picture comes out for each packet that goes in.
  m_codec->thread_count = 1;
  if (const int code = avcodec_open2(m_codec.get(), codec, nullptr); code < 0) throw Failure(Describe(code));
}

double StreamDecoder::Duration() const {
  if (m_format->duration > 0) return static_cast<double>(m_format->duration) / AV_TIME_BASE;
  if (m_stream->duration > 0) return static_cast<double>(m_stream->duration) * av_q2d(m_stream->time_base);
  return 0;
}

bool StreamDecoder::Next(AVFrame& frame) {
  while (true) {
    const int received = avcodec_receive_frame(m_codec.get(), &frame);
    if (received == 0) return true;
    if (received != AVERROR(EAGAIN) || m_isDraining) return false;

    if (av_read_frame(m_format.get(), m_packet.get()) < 0) {
      // The end of the file, or a read that failed: what the decoder holds still comes out.
      m_isDraining = true;
      avcodec_send_packet(m_codec.get(), nullptr);
      continue;
    }
    // A damaged packet is skipped, as a player would, and the next one tried.
    if (m_packet->stream_index == m_stream->index) avcodec_send_packet(m_codec.get(), m_packet.get());
    av_packet_unref(m_packet.get());
  }
}

double StreamDecoder::TimeOf(const AVFrame& frame) const {
  const std::int64_t stamp = frame.best_effort_timestamp;
  if (stamp == AV_NOPTS_VALUE) return 0;
  const std::int64_t start = m_stream->start_time == AV_NOPTS_VALUE ? 0 : m_stream->start_time;
  return static_cast<double>(stamp - start) * av_q2d(m_stream->time_base);
}

std::string StreamDecoder::Describe(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

}  // namespace engine
