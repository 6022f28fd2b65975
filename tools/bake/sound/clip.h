#pragma once

#include <string>

#include "bake/sound/samples.h"

namespace bake {

/// Each kind has its own loudness.
enum class ClipKind { Music, Effect, Footstep };

/// A rendered sound, not yet at its proper level.
struct Clip {
  Channels channels;
  ClipKind kind = ClipKind::Effect;
  /// Decibels above the usual loudness of its kind.
  double level = 0;
  bool isLoop = false;
};

/// A clip as it is shipped, measured after encoding.
struct FinishedClip {
  std::string ogg;
  double seconds = 0;
  /// In LUFS: of the whole for music, of the loudest 0.4 s otherwise.
  double loudness = 0;
  double peak = 0;
  /// What makes it unfit to ship; empty when nothing does.
  std::string fault;
};

/// Levels, encodes and checks a clip.
FinishedClip Finish(Clip clip);

}  // namespace bake
