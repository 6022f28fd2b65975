#pragma once

#include "bake/sound/clip.h"
#include "bake/sound/score.h"

namespace bake {

/// Plays a score as a stereo loop. Every stem is first made equally loud, whatever its instrument, so that the volumes
/// written in the tune alone decide the balance.
Clip RenderMusic(const Score& score);

}  // namespace bake
