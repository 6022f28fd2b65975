#pragma once

#include <memory>
#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace engine {

/// A file opened for one of its streams, whose frames it decodes in order. Private to the video module.
class StreamDecoder {
 public:
  /// Why a file cannot be read.
  class Failure : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  /// Throws a Failure when the file cannot be read or has no such stream.
  StreamDecoder(const char* file, AVMediaType type);

  const AVCodecContext& Codec() const { return *m_codec; }
  /// In seconds; 0 when the file does not say.
  double Duration() const;

  /// Decodes the next frame into the one given; false at the end of the stream, or where the data cannot be decoded.
  bool Next(AVFrame& frame);
  /// The frame's time in seconds from the stream's start.
  double TimeOf(const AVFrame& frame) const;

  /// An FFmpeg error code as words.
  static std::string Describe(int code);

 private:
  struct FormatCloser {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
  };
  struct CodecCloser {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  };
  struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  };

  std::unique_ptr<AVFormatContext, FormatCloser> m_format;
  std::unique_ptr<AVCodecContext, CodecCloser> m_codec;
  std::unique_ptr<AVPacket, PacketFreer> m_packet{av_packet_alloc()};
  const AVStream* m_stream = nullptr;
  bool m_isDraining = false;
};

}  // namespace engine
