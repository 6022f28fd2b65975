#pragma once

#include <filesystem>

namespace clips {

/// What MakeClip encodes: pictures that brighten evenly from black to white, and a steady tone.
struct ClipShape {
  int width = 160;
  int height = 96;
  int picturesPerSecond = 30;
  double seconds = 2;
  bool hasSound = true;
};

/// Writes an MP4 file of H.264 pictures and AAC sound, for a test to play. Throws when the encoders are missing.
void MakeClip(const std::filesystem::path& file, const ClipShape& shape = {});

}  // namespace clips
