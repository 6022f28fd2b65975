#pragma once

#include <string_view>
#include <vector>

namespace bake {

/// A message to one MIDI channel.
struct MidiEvent {
  enum Kind { NoteOff = 0x8, NoteOn = 0x9, KeyPressure, Control, Program, Pressure, Bend };

  long tick;
  Kind kind;
  int channel;
  /// A key, a control or a program.
  int number;
  int value;
};

/// What the bake needs of a standard MIDI file.
struct MidiFile {
  /// In order of time.
  std::vector<MidiEvent> events;
  long lastTick = 0;
  double secondsPerTick = 0;
  double ticksPerBar = 0;
  /// False when the tempo or the metre changes.
  bool isSteady = true;
};

/// Throws when the bytes are cut short.
MidiFile ParseMidi(std::string_view bytes);

}  // namespace bake
