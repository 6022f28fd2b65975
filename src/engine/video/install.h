#pragma once

namespace engine {

/// Registers the video player. FFmpeg is loaded only when the first video plays.
void InstallVideo();

}  // namespace engine
