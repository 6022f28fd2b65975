/*
 * Decodes a video file into RGBA pictures on request and its sound into one stereo buffer up
 * front. OpenVideo constructs the decoder, which fixes the picture size, reads the first picture
 * and then the sound; later pictures come from Next, which reuses one frame and one scaler.
 * Pictures and sound go through separate StreamDecoders, so reading the sound to its end does not
 * move the place in the pictures.
 */
#include "engine/video/module/file_decoder.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
}

namespace engine {
namespace {

struct ResamplerFreer {
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

}  // namespace

FileDecoder::FileDecoder(const char* file, VideoPicture& first)
    : m_pictures(file, AVMEDIA_TYPE_VIDEO), m_duration(m_pictures.Duration()) {
  m_width = m_pictures.Codec().width;
  m_height = m_pictures.Codec().height;
  // Checked before Next sizes its buffer from these numbers; at the limit, one picture takes 4096
  // * 4096 * 4 bytes, or 64 MiB.
  if (m_width <= 0 || m_height <= 0 || m_width > LARGEST_SIDE || m_height > LARGEST_SIDE) {
    throw StreamDecoder::Failure(fmt::format("pictures of {}x{} pixels", m_width, m_height));
  }
  // Comes before the sound, so a file without pictures fails without decoding its whole sound
  // track.
  if (!Next(first)) throw StreamDecoder::Failure("no picture that can be decoded");
  m_sound = DecodeSound(file);
}

bool FileDecoder::Next(VideoPicture& picture) {
  AVFrame& frame = *m_frame;
  if (!m_pictures.Next(frame)) return false;
  // Every picture is scaled to the size of the first, should a later one differ.
  m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame.width, frame.height,
                                      static_cast<AVPixelFormat>(frame.format), m_width, m_height, AV_PIX_FMT_RGBA,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr));
  // The call above has reused or freed the released context, so m_scaler owns just what came back.
  // Null means that no conversion could be set up, which ends the video.
  if (!m_scaler) return false;

  const int stride = m_width * 4;
  picture.bytes.resize(static_cast<size_t>(stride) * m_height);
  // Written from the last row up, so that row 0 ends at the bottom.
  std::uint8_t* const rows[4] = {picture.bytes.data() + static_cast<size_t>(stride) * (m_height - 1)};
  // For 4x3 pixels the stride is 16: rows are written at bytes 32, 16 and 0.
  const int strides[4] = {-stride};
  sws_scale(m_scaler.get(), frame.data, frame.linesize, 0, frame.height, rows, strides);
  picture.time = m_pictures.TimeOf(frame);
  av_frame_unref(&frame);
  return true;
}

std::vector<std::int16_t> FileDecoder::DecodeSound(const char* file) {
  std::vector<std::int16_t> sound;
  try {
    StreamDecoder track(file, AVMEDIA_TYPE_AUDIO);
    const AVCodecContext& codec = track.Codec();
    SwrContext* made = nullptr;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    AVChannelLayout input{};
    if (av_channel_layout_copy(&input, &codec.ch_layout) < 0) return {};
    const int allocated = swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_S16, SOUND_RATE, &input, codec.sample_fmt,
                                              codec.sample_rate, 0, nullptr);
    av_channel_layout_uninit(&input);
    if (allocated < 0) return {};
    const std::unique_ptr<SwrContext, ResamplerFreer> resampler(made);
    if (swr_init(resampler.get()) < 0) return {};

    const std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    // Appends one frame's sound, or with null what the resampler still holds, and returns the
    // sample count per channel.
    const auto convert = [&](const AVFrame* input) {
      // An upper bound that includes samples held back from earlier calls; the buffer grows by it
      // and is then cut to what was written.
      const int room = swr_get_out_samples(resampler.get(), input ? input->nb_samples : 0);
      if (room <= 0) return 0;
      const size_t start = sound.size();
      sound.resize(start + static_cast<size_t>(room) * SOUND_CHANNELS);
      std::uint8_t* output = reinterpret_cast<std::uint8_t*>(sound.data() + start);
      const int written = swr_convert(resampler.get(), &output, room,
                                      input ? const_cast<const std::uint8_t**>(input->extended_data) : nullptr,
                                      input ? input->nb_samples : 0);
      // With room for 1100 and 1024 written, 2048 values stay after start. An error code counts as
      // 0, so the buffer returns to its former length.
      sound.resize(start + static_cast<size_t>(std::max(written, 0)) * SOUND_CHANNELS);
      return written;
    };
    while (track.Next(*frame)) {
      convert(frame.get());
      av_frame_unref(frame.get());
    }
    // Changing the rate holds some samples back, so the tail is drained until nothing more comes
    // out.
    while (convert(nullptr) > 0) {
    }
  } catch (const StreamDecoder::Failure&) {
    return {};
  }
  return sound;
}

}  // namespace engine

/// The module's one entry point.
extern "C" __attribute__((visibility("default"))) engine::VideoDecoder* OpenVideo(const char* file,
                                                                                  engine::VideoPicture* first,
                                                                                  std::string* error) {
  // The player logs what keeps a file from playing, once and in the game's own log.
  av_log_set_level(AV_LOG_FATAL);
  // No std::exception may leave through this C entry point; it becomes null and a message. On
  // success the caller owns the decoder.
  try {
    return new engine::FileDecoder(file, *first);
  } catch (const std::exception& failure) {
    *error = failure.what();
    return nullptr;
  }
}

// dlsym yields an untyped address, so this is where a signature that differs from the player's
// type stops the build.
static_assert(std::is_same_v<decltype(&OpenVideo), engine::OpenVideoFunction>);
