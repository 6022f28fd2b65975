#include "bake/sound/score.h"

#include <map>

#include "bake/sound/abc.h"
#include "bake/sound/midi.h"

namespace bake {
namespace {

constexpr int DRUM_CHANNEL = 9;
constexpr int VOLUME_CONTROL = 7;
constexpr int PAN_CONTROL = 10;
constexpr int FULL_VOLUME = 127;
// A drum pattern has no voice in which to set its volume.
constexpr int DRUM_VOLUME = 60;
constexpr int CENTRE = 64;

/// How a MIDI channel is set at some moment.
struct Setting {
  int program = 0;
  int volume = FULL_VOLUME;
  int pan = CENTRE;

  auto operator<=>(const Setting&) const = default;
};

/// Follows MIDI events and sorts their notes into stems.
class StemSorter {
 public:
  StemSorter() { m_settings[DRUM_CHANNEL] = {.program = Instrument::DRUMS, .volume = DRUM_VOLUME}; }

  void Take(const MidiEvent& event, double time) {
    Setting& setting = m_settings[event.channel];
    if (event.kind == MidiEvent::Program && event.channel != DRUM_CHANNEL) setting.program = event.number;
    if (event.kind == MidiEvent::Control && event.number == VOLUME_CONTROL) setting.volume = event.value;
    if (event.kind == MidiEvent::Control && event.number == PAN_CONTROL) setting.pan = event.value;
    if (event.kind != MidiEvent::NoteOn && event.kind != MidiEvent::NoteOff) return;

    if (const auto held = m_held.extract({event.channel, event.number})) {
      Note& note = held.mapped().first->at(held.mapped().second);
      note.length = time - note.start;
    }
    if (event.kind == MidiEvent::NoteOn) {
      std::vector<Note>& notes = m_notes[{event.channel, setting}];
      m_held[{event.channel, event.number}] = {&notes, notes.size()};
      notes.push_back({.start = time, .key = event.number, .velocity = event.value});
    }
  }

  std::vector<Stem> Stems() const {
    std::vector<Stem> stems;
    for (const auto& [where, notes] : m_notes) {
      stems.push_back({Instrument(where.second.program), where.second.volume, where.second.pan, notes});
    }
    return stems;
  }

 private:
  std::map<int, Setting> m_settings;
  std::map<std::pair<int, Setting>, std::vector<Note>> m_notes;
  /// By channel and key, where each note that is still down was put.
  std::map<std::pair<int, int>, std::pair<std::vector<Note>*, size_t>> m_held;
};

}  // namespace

Score ReadScore(const Source& abc) {
  const MidiFile midi = ParseMidi(AbcToMidi(abc));
  if (!midi.isSteady) throw SourceError(abc.file, 1, "a tune keeps one tempo and one metre");

  // The file ends a few ticks after the last bar line.
  const double bars = std::round(static_cast<double>(midi.lastTick) / midi.ticksPerBar);
  if (!(bars >= 1)) throw SourceError(abc.file, 1, "there is not one whole bar");

  StemSorter sorter;
  for (const MidiEvent& event : midi.events) sorter.Take(event, static_cast<double>(event.tick) * midi.secondsPerTick);
  return {sorter.Stems(), bars * midi.ticksPerBar * midi.secondsPerTick};
}

}  // namespace bake
