/*
 * Plays lists of timed notes through FluidSynth into mono samples. Instrument::Play builds a
 * synthesiser, loads one program, and turns the notes into a sorted list of key changes. It then
 * alternates between rendering up to the next change and applying it, so the number of samples
 * rendered so far serves as the clock. After the last change it goes on until the voices die away
 * or a time limit is reached. The set-up and tear-down of synthesisers share one lock; rendering
 * does not take it.
 */
#include "bake/sound/instrument.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <stdexcept>

#include <fluidsynth.h>

namespace bake {
namespace {

// The bank where General MIDI sound fonts keep drum kits. Instrument::DRUMS has the same value but
// is a marker in place of a program, just past the last one, 127.
constexpr int DRUM_BANK = 128;
constexpr int HARP = 46;
// In cents of time. Undamped, the font's harp rings for seconds and smears one chord into the next.
constexpr float HARP_DAMPING = -1800;
constexpr size_t BLOCK_FRAMES = 1024;
// Counted from the last key change, for sounds that would fade too slowly.
constexpr double LONGEST_RING_SECONDS = 3;

// Programs count from 0, so they are one lower than in lists that count from 1.
const std::map<std::string_view, int> PROGRAMS = {
    {"piano", 0},       {"celesta", 8},     {"glockenspiel", 9}, {"musicbox", 10},
    {"vibraphone", 11}, {"marimba", 12},    {"xylophone", 13},   {"bells", 14},
    {"dulcimer", 15},   {"accordion", 21},  {"guitar", 24},      {"bass", 32},
    {"pizzicato", 45},  {"harp", HARP},     {"timpani", 47},     {"strings", 48},
    {"trumpet", 56},    {"tuba", 58},       {"horn", 60},        {"oboe", 68},
    {"bassoon", 70},    {"clarinet", 71},   {"piccolo", 72},     {"flute", 73},
    {"panflute", 75},   {"ocarina", 79},    {"banjo", 105},      {"koto", 107},
    {"kalimba", 108},   {"steeldrum", 114}, {"woodblock", 115},  {"drums", Instrument::DRUMS}};

const std::map<std::string_view, int> DRUM_KEYS = {
    {"kick", 36},       {"stick", 37},  {"snare", 38},    {"clap", 39},     {"tom", 45},    {"cymbal", 49},
    {"tambourine", 54}, {"splash", 55}, {"bongo", 60},    {"lowbongo", 61}, {"conga", 63},  {"lowconga", 64},
    {"maracas", 70},    {"claves", 75}, {"triangle", 81}, {"shaker", 82},   {"sleigh", 83}, {"castanets", 85}};

/// FluidSynth shares its tables and its loaded samples between synthesisers, and guards neither well enough.
std::mutex sharedState;

/// A synthesiser that plays one instrument without effects, and loads only that instrument's samples.
class Synthesiser {
 public:
  Synthesiser() {
    const std::lock_guard lock(sharedState);
    m_settings = new_fluid_settings();
    fluid_settings_setnum(m_settings, "synth.sample-rate", SAMPLE_RATE);
    // Reverb and chorus stay off because the bake adds a room of its own to the finished mix.
    fluid_settings_setint(m_settings, "synth.reverb.active", 0);
    fluid_settings_setint(m_settings, "synth.chorus.active", 0);
    fluid_settings_setint(m_settings, "synth.lock-memory", 0);
    fluid_settings_setint(m_settings, "synth.dynamic-sample-loading", 1);
    m_synth = new_fluid_synth(m_settings);
  }
  Synthesiser(const Synthesiser&) = delete;
  Synthesiser& operator=(const Synthesiser&) = delete;
  ~Synthesiser() {
    const std::lock_guard lock(sharedState);
    // The synthesiser uses the settings, so it has to go first.
    delete_fluid_synth(m_synth);
    delete_fluid_settings(m_settings);
  }

  void Load(int bank, int program) {
    const int font = fluid_synth_sfload(m_synth, SOUND_FONT_PATH, 0);
    if (font == FLUID_FAILED) throw std::runtime_error("cannot read the sound font " SOUND_FONT_PATH);
    const std::lock_guard lock(sharedState);
    // With dynamic loading, selecting the program is what reads its samples, hence the lock around
    // it.
    fluid_synth_program_select(m_synth, 0, font, bank, program);
    // The value is an offset to the font's own release time, where 1200 cents are a factor of two:
    // -1800 leaves 2^-1.5, about 35 % of it. It is set before any key goes down.
    if (program == HARP) fluid_synth_set_gen(m_synth, 0, GEN_VOLENVRELEASE, HARP_DAMPING);
  }

  // FluidSynth takes a velocity of 0 as a release, so one call serves both sorts of KeyChange.
  void Press(int key, int velocity) { fluid_synth_noteon(m_synth, 0, key, velocity); }
  bool IsRinging() const { return fluid_synth_get_active_voice_count(m_synth) > 0; }

  // Does nothing when `end` is already reached, so changes on the same frame apply together with
  // no sound between them.
  void RenderUntil(Samples& samples, size_t end) {
    std::array<float, BLOCK_FRAMES> left, right;
    while (samples.size() < end) {
      const size_t count = std::min(BLOCK_FRAMES, end - samples.size());
      fluid_synth_write_float(m_synth, static_cast<int>(count), left.data(), 0, 1, right.data(), 0, 1);
      for (size_t i = 0; i < count; ++i) samples.push_back(left[i] + right[i]);
    }
  }

 private:
  fluid_settings_t* m_settings;
  fluid_synth_t* m_synth;
};

/// A key going down, or up when the velocity is 0.
struct KeyChange {
  // The order of the fields is the sorting order. At equal frames velocity 0 comes first, so a key
  // is released before it is struck again.
  size_t frame;
  int velocity;
  int key;

  auto operator<=>(const KeyChange&) const = default;
};

std::vector<KeyChange> KeyChanges(std::span<const Note> notes) {
  std::vector<KeyChange> changes;
  for (const Note& note : notes) {
    double end = note.start + note.length;
    // A note held past the next on its key must not release that one.
    for (const Note& other : notes) {
      // If key 60 sounds from 0 for 0.5 s and is struck again at 0.3, the first note ends at 0.3.
      // Notes that start together do not shorten each other.
      if (other.key == note.key && other.start > note.start) end = std::min(end, other.start);
    }
    changes.push_back({ToFrames(note.start), note.velocity, note.key});
    // At least one frame long, or the release of a very short note would sort before its own press
    // and leave the key down.
    changes.push_back({std::max(ToFrames(end), ToFrames(note.start) + 1), 0, note.key});
  }
  std::sort(changes.begin(), changes.end());
  return changes;
}

}  // namespace

std::optional<Instrument> Instrument::Find(std::string_view name) {
  const auto found = PROGRAMS.find(name);
  return found == PROGRAMS.end() ? std::nullopt : std::optional(Instrument(found->second));
}

std::optional<int> Instrument::FindDrum(std::string_view name) {
  const auto found = DRUM_KEYS.find(name);
  return found == DRUM_KEYS.end() ? std::nullopt : std::optional(found->second);
}

Samples Instrument::Play(std::span<const Note> notes) const {
  // A fresh one each time, so that no performance depends on the one before it.
  Synthesiser synth;
  synth.Load(IsDrums() ? DRUM_BANK : 0, IsDrums() ? 0 : m_program);

  Samples samples;
  for (const KeyChange& change : KeyChanges(notes)) {
    synth.RenderUntil(samples, change.frame);
    synth.Press(change.key, change.velocity);
  }
  // The ring is rendered in whole blocks, so the result may pass this limit by less than one
  // block.
  const size_t limit = samples.size() + ToFrames(LONGEST_RING_SECONDS);
  while (samples.size() < limit && synth.IsRinging()) synth.RenderUntil(samples, samples.size() + BLOCK_FRAMES);
  return samples;
}

}  // namespace bake
