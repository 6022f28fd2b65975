/*
 * Parses a standard MIDI file into one list of channel events ordered by time, with its tempo and
 * metre. ParseMidi reads the header chunk and hands the others to ReadTrack, which sends meta
 * events on to ReadMetaEvent. All reading goes through Bytes::Take, whose length check turns a
 * truncated file into an exception.
 */
#include "bake/sound/midi.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

constexpr int STATUS_BIT = 0x80;
constexpr int SYSTEM_MESSAGE = 0xf0;
constexpr int META_EVENT = 0xff;
constexpr int TEMPO = 0x51;
constexpr int METRE = 0x58;
constexpr size_t CHUNK_NAME_SIZE = 4;
constexpr double MICROSECOND = 1e-6;
constexpr double QUARTERS_IN_WHOLE = 4;

/// Takes big-endian numbers off the front of some bytes.
class Bytes {
 public:
  explicit Bytes(std::string_view bytes) : m_rest(bytes) {}

  bool IsEmpty() const { return m_rest.empty(); }

  Bytes Take(size_t count) {
    if (count > m_rest.size()) throw std::runtime_error("the MIDI file is cut short");
    const Bytes taken(m_rest.substr(0, count));
    m_rest.remove_prefix(count);
    return taken;
  }

  int Number(size_t size = 1) {
    unsigned value = 0;
    // The bytes 0x01 0xE0 give 1 * 256 + 224 = 480.
    for (unsigned char byte : Take(size).m_rest) value = value << 8 | byte;
    return static_cast<int>(value);
  }

  int VariableNumber() {
    unsigned value = 0;
    // Seven bits come from each byte, and a set top bit means another follows: 0x83 0x60 gives 3 *
    // 128 + 96 = 480. The starting value just lets the loop begin.
    for (int byte = STATUS_BIT; byte & STATUS_BIT;) {
      byte = Number();
      value = value << 7 | (byte & ~STATUS_BIT);
    }
    return static_cast<int>(value);
  }

  Bytes Chunk() {
    Take(CHUNK_NAME_SIZE);
    return Take(Number(4));
  }

 private:
  std::string_view m_rest;
};

void ReadMetaEvent(Bytes& track, long tick, int ticksPerQuarter, MidiFile& midi) {
  const auto set = [&](double& field, double value) {
    // A value set at tick 0 is the starting one; a different value later makes the tune unsteady.
    if (tick > 0 && value != field) midi.isSteady = false;
    field = value;
  };
  const int type = track.Number();
  Bytes data = track.Take(track.VariableNumber());
  // 500000 microseconds per quarter at 480 ticks give about 0.00104 s per tick.
  if (type == TEMPO) set(midi.secondsPerTick, data.Number(3) * MICROSECOND / ticksPerQuarter);
  if (type == METRE) {
    // Read in a statement of its own because the next byte, the note value as a power of two, must
    // come second. For 6/8 the bytes are 6 and 3: 6 * 4 * 480 / 8 = 1440 ticks.
    const int beats = data.Number();
    set(midi.ticksPerBar, std::ldexp(beats * QUARTERS_IN_WHOLE * ticksPerQuarter, -data.Number()));
  }
}

void ReadTrack(Bytes track, int ticksPerQuarter, MidiFile& midi) {
  long tick = 0;
  int status = 0;
  while (!track.IsEmpty()) {
    tick += track.VariableNumber();
    // An event may leave out its status byte when it is the last one's.
    if (Bytes(track).Number() & STATUS_BIT) status = track.Number();
    if (status == META_EVENT) {
      ReadMetaEvent(track, tick, ticksPerQuarter, midi);
    } else if (status >= SYSTEM_MESSAGE) {
      track.Take(track.VariableNumber());
    } else {
      // Status 0x93 is kind 9, NoteOn, on channel 3.
      MidiEvent event{tick, static_cast<MidiEvent::Kind>(status >> 4), status & 0xf, track.Number(), 0};
      // These two kinds have one data byte; reading a second would swallow the start of the next
      // event.
      if (event.kind != MidiEvent::Program && event.kind != MidiEvent::Pressure) event.value = track.Number();
      if (event.kind == MidiEvent::NoteOn && event.value == 0) event.kind = MidiEvent::NoteOff;
      midi.events.push_back(event);
    }
  }
  // Includes the time before the end-of-track event, so a closing rest counts.
  midi.lastTick = std::max(midi.lastTick, tick);
}

}  // namespace

MidiFile ParseMidi(std::string_view bytes) {
  Bytes file(bytes);
  Bytes header = file.Chunk();
  // Skips the format and the number of tracks, as the loop below runs until the bytes end.
  header.Take(4);
  const int ticksPerQuarter = header.Number(2);
  MidiFile midi;
  while (!file.IsEmpty()) ReadTrack(file.Chunk(), ticksPerQuarter, midi);
  // Stable, so that events on one tick keep their order, such as a program change ahead of the
  // note it is for.
  std::ranges::stable_sort(midi.events, {}, &MidiEvent::tick);
  return midi;
}

}  // namespace bake
