#pragma once

#include "bake/sound/samples.h"

namespace bake {

/// The echo of a soft room alone, without the sound that caused it, about as loud as that sound. It dies away in
/// `decaySeconds`. Each `ear` (0, 1) hears slightly different walls, which gives music its width.
Samples RoomEcho(const Samples& dry, double decaySeconds, int ear);

}  // namespace bake
