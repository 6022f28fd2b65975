#pragma once

#include <string_view>
#include <vector>

#include "bake/driver/sources.h"
#include "bake/sound/instrument.h"

namespace bake {

/// The notes that one voice plays on one instrument at one volume.
struct Stem {
  Instrument instrument;
  /// MIDI's volume and pan, from 0 to 127.
  int volume;
  int pan;
  std::vector<Note> notes;
};

/// A tune as notes in time.
struct Score {
  std::vector<Stem> stems;
  /// In seconds, to the end of the last bar.
  double length = 0;
};

/// Reads ABC notation through abc2midi, whose every warning (a bar of the wrong length, say) is an error here.
Score ReadScore(const Source& abc);

}  // namespace bake
