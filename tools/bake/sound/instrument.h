#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "bake/sound/samples.h"

namespace bake {

/// One note, timed in seconds.
struct Note {
  double start = 0;
  double length = 0;
  int key = 0;
  int velocity = 0;
};

/// An instrument of the General MIDI sound font, played by FluidSynth.
class Instrument {
 public:
  static constexpr int DRUMS = 128;

  /// `program` is a General MIDI program from 0 to 127, or `DRUMS`.
  explicit Instrument(int program) : m_program(program) {}

  /// The instrument that recipes call by that name.
  static std::optional<Instrument> Find(std::string_view name);

  /// The key of the drum kit that recipes call by that name.
  static std::optional<int> FindDrum(std::string_view name);

  bool IsDrums() const { return m_program == DRUMS; }

  /// The notes with no room around them, until the last has rung out.
  Samples Play(std::span<const Note> notes) const;

 private:
  int m_program;
};

}  // namespace bake
