/*
 * Adds VideoPlayer to the component types that the engine knows.
 */
#include "engine/video/install.h"

#include "engine/video/video_player.h"

namespace engine {

void InstallVideo() { RegisterComponents<VideoPlayer>(); }

}  // namespace engine
