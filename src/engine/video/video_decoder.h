#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// One picture of a video: RGBA bytes, opaque, with row 0 at the bottom as in a Bitmap.
struct VideoPicture {
  /// Seconds from the video's start.
  double time = 0;
  std::vector<std::uint8_t> bytes;
};

/// Reads a video file's pictures in order. The video module makes it; one thread at a time may use it.
class VideoDecoder {
 public:
  static constexpr int SOUND_RATE = 44100;
  static constexpr int SOUND_CHANNELS = 2;
  /// Larger pictures are refused, as no graphics card need take them.
  static constexpr int LARGEST_SIDE = 4096;

  virtual ~VideoDecoder() = default;

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  /// In seconds; 0 when the file does not say.
  virtual double Duration() const = 0;
  /// The whole sound track, decoded when the file was opened: left and right in turn at SOUND_RATE. Empty for a silent
  /// video, and after the first call.
  virtual std::vector<std::int16_t> TakeSound() = 0;
  /// The next picture, written over the one given; false at the end of the video.
  virtual bool Next(VideoPicture& picture) = 0;
};

/// What the module exports as OPEN_VIDEO_SYMBOL: a decoder that has read the first picture, or null and the reason why.
using OpenVideoFunction = VideoDecoder* (*)(const char* file, VideoPicture* first, std::string* error);
inline constexpr const char* OPEN_VIDEO_SYMBOL = "OpenVideo";

}  // namespace engine
