#pragma once

#include <string>

#include "bake/driver/sources.h"

namespace bake {

/// Runs abc2midi on the first tune of a source and gives the MIDI file. Its first complaint becomes a `SourceError`.
std::string AbcToMidi(const Source& abc);

}  // namespace bake
