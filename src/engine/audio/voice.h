#pragma once

#include "engine/audio/sound_clip.h"

namespace engine {

/// One clip as it should sound during one frame: all that a mixer needs to know of the game.
struct Voice {
  /// The same from frame to frame while the clip plays.
  int id;
  SoundClip clip;
  /// Seconds into the clip at the frame's start.
  double position;
  float gain;
  float pitch;
  /// From -1 at the left to 1 at the right.
  float pan;
  /// In hertz.
  float cutoff;
  bool isLooping;
  bool isPaused;
  /// This is its last frame. A device runs a little behind the game, and must let the clip finish.
  bool isEnding;
};

}  // namespace engine
