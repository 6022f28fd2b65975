#pragma once

#include <memory>

extern "C" {
#include <libswscale/swscale.h>
}

#include "engine/video/module/stream_decoder.h"
#include "engine/video/video_decoder.h"

namespace engine {

/// A video file read with FFmpeg: pictures scaled to RGBA as they are asked for, the sound resampled all at once when
/// it opens. Private to the video module.
class FileDecoder final : public VideoDecoder {
 public:
  /// Reads the first picture into the one given. Throws a StreamDecoder::Failure when there is none.
  FileDecoder(const char* file, VideoPicture& first);

  int Width() const override { return m_width; }
  int Height() const override { return m_height; }
  double Duration() const override { return m_duration; }
  std::vector<std::int16_t> TakeSound() override { return std::move(m_sound); }
  bool Next(VideoPicture& picture) override;

 private:
  struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  };
  struct ScalerFreer {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
  };

  /// A file without sound, or with sound that cannot be decoded, plays silent.
  static std::vector<std::int16_t> DecodeSound(const char* file);

  StreamDecoder m_pictures;
  std::unique_ptr<AVFrame, FrameFreer> m_frame{av_frame_alloc()};
  std::unique_ptr<SwsContext, ScalerFreer> m_scaler;
  int m_width = 0;
  int m_height = 0;
  double m_duration = 0;
  std::vector<std::int16_t> m_sound;
};

}  // namespace engine
