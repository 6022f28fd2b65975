#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/video/video_decoder.h"

namespace engine {

/// The part of the video player that needs FFmpeg: a shared library beside the program, opened with the first video so
/// that starting the game never loads it. Without it, or without the libraries it needs, videos fail to open.
class VideoModule {
 public:
  /// "video_module.so" beside the program, unless another file is named before the first video opens.
  static void SetFile(std::filesystem::path file);
  /// Whether a video has loaded the module in this run.
  static bool IsLoaded();

  /// Any thread may call this. Null, with the reason why, when the file cannot be played or there is no module.
  static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file, VideoPicture& first, std::string& error);
};

}  // namespace engine
