/*
 * Turns a parsed sound into a mono clip by rendering its layers and summing them. Control runs
 * from RenderEffect through MixLayers to MixLayer, which looks up the renderer for a layer's kind;
 * a recipe's renderer calls MixLayers again, so recipes nest. Pitch shifts add up on the way down,
 * while loudness is evened out at each level on the way back. Echo and length come last, on the
 * finished mix. Bad input of any sort ends in Layer::Fail, which throws with the layer's file and
 * line.
 */
#include "bake/sound/effect.h"

#include <fmt/format.h>

#include "bake/sound/instrument.h"
#include "bake/sound/loudness.h"
#include "bake/sound/room.h"
#include "bake/sound/voice.h"

namespace bake {
namespace {

constexpr double LONGEST_SECONDS = 20;
constexpr double SHORTEST_SECONDS = 0.005;
constexpr double WIDEST_SHIFT = 48;
constexpr double WIDEST_GAIN = 40;
// Also the base in which MixLayer numbers nested takes, and the largest factor after "*" in a
// step.
constexpr int MOST_REPEATS = 100;
constexpr int HIGHEST_KEY = 127;
// Notes are all struck alike, since MixLayer levels the result anyway and `gain` sets the balance.
constexpr int VELOCITY = 96;
constexpr double ROOM_DECAY_SECONDS = 0.8;
// About the time over which the ear adds up a sound: a click and a long note that measure alike seem alike.
constexpr int BALANCE_MILLISECONDS = 100;
// In LUFS over BALANCE_MILLISECONDS, before the layer's own gain is added.
constexpr double LAYER_LOUDNESS = -20;

// MixLayer reads these itself, whatever the kind, so each renderer must let them through
// AllowOptions beside its own. An option added there has to be added here too.
const std::initializer_list<std::string_view> PLACING = {"at", "gain", "shift", "repeat", "every", "climb", "swell"};

// Keeps empty pieces, so n separators give n + 1 pieces and an empty text gives one. "C4++E4"
// therefore yields an empty name in the middle, which is refused later instead of being skipped.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces(1);
  for (char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

/// "C4" is middle C; "F#5", "Bb3" and a number of hertz are pitches too.
double ParseKey(const Layer& layer, const std::string& text) {
  // The position of a letter is its distance from C in semitones, with blanks for the black keys:
  // E is at 4, F at 5, B at 11. The length, 12, is one octave.
  constexpr std::string_view SCALE = "C D EF G A B";
  // Hertz may fall between two keys, which is why keys are fractional here.
  if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0])))
    return ToKey(layer.ParseNumber(text, 20, 12000));
  const bool hasSign = text.size() == 3 && (text[1] == '#' || text[1] == 'b');
  // The length is tested first, so an empty text fails before its first letter is looked at.
  if ((text.size() != 2 && !hasSign) || SCALE.find(text[0]) == SCALE.npos || text.back() < '0' || text.back() > '8') {
    layer.Fail(fmt::format("'{}' is not a pitch", text));
  }
  const int sign = hasSign ? (text[1] == '#' ? 1 : -1) : 0;
  // Octaves count from -1, as in MIDI: "C4" gives (4 + 1) * 12 + 0 = 60, "F#5" gives 72 + 5 + 1 =
  // 78 and "Bb3" gives 48 + 11 - 1 = 58.
  return (text.back() - '0' + 1) * static_cast<int>(SCALE.size()) + static_cast<int>(SCALE.find(text[0])) + sign;
}

// Gives at least one key or fails; RenderNoise relies on that when it takes the first.
std::vector<double> ParseKeys(const Layer& layer, const std::vector<std::string>& texts, double shift) {
  if (texts.empty()) layer.Fail(fmt::format("'{}' needs a pitch", layer.kind));
  std::vector<double> keys;
  for (const std::string& text : texts) keys.push_back(ParseKey(layer, text) + shift);
  return keys;
}

/// A note or a syllable, timed in seconds.
struct Step {
  std::string text;
  double start;
  double length;
};

/// Lays words out one after another: "-" is a rest, and "*2" after a word makes it two steps long.
std::vector<Step> ParseSteps(const Layer& layer, std::span<const std::string> words, double defaultStep) {
  const double step = layer.Number("step", defaultStep, SHORTEST_SECONDS, LONGEST_SECONDS);
  std::vector<Step> steps;
  double time = 0;
  for (const std::string& word : words) {
    const size_t star = word.find('*');
    // With a step of 0.1, "C5*2 - E5" puts C5 at 0 for 0.2 s, rests for 0.1 s and starts E5 at
    // 0.3. A rest can be stretched as well, as "-*3".
    const double length = step * (star == word.npos ? 1 : layer.ParseNumber(word.substr(star + 1), 0.1, MOST_REPEATS));
    if (word.substr(0, star) != "-") steps.push_back({word.substr(0, star), time, length});
    time += length;
  }
  return steps;
}

// The sweep passed in carries the defaults of the calling renderer, and options replace them one
// by one. The length must be settled first, because it bounds the attack: a default attack is cut
// to half of a short sound. Voices do not allow "for", so their length stays as given.
Sweep ParseSweep(const Layer& layer, Sweep sweep) {
  sweep.length = layer.Number("for", sweep.length, SHORTEST_SECONDS, LONGEST_SECONDS);
  sweep.attack = layer.Number("attack", std::min(sweep.attack, sweep.length / 2), 0.001, sweep.length);
  sweep.decay = layer.Number("decay", sweep.decay, 0, 10);
  sweep.wobble = layer.Number("wobble", sweep.wobble, 0, 12);
  sweep.flutter = layer.Number("flutter", sweep.flutter, 0, 1);
  sweep.rate = layer.Number("rate", sweep.rate, 0, 100);
  return sweep;
}

// For drums a key selects a sound, not a pitch, so the shift is ignored. Other pitches are rounded
// to the nearest semitone, after shifting, because a MIDI key is a whole number.
int NoteKey(const Layer& layer, const Instrument& instrument, const std::string& name, double shift) {
  if (instrument.IsDrums()) {
    const std::optional<int> drum = Instrument::FindDrum(name);
    if (!drum) layer.Fail(fmt::format("there is no drum '{}'", name));
    return *drum;
  }
  const auto key = static_cast<int>(std::lround(ParseKey(layer, name) + shift));
  if (key < 0 || key > HIGHEST_KEY) layer.Fail(fmt::format("'{}' is shifted off the keyboard", name));
  return key;
}

Samples RenderNotes(const Layer& layer, double shift, int /*take*/) {
  layer.AllowOptions(PLACING, {"step", "hold"});
  if (layer.words.size() < 2) layer.Fail("'notes' needs an instrument and a note");
  const std::optional<Instrument> instrument = Instrument::Find(layer.words[0]);
  if (!instrument) layer.Fail(fmt::format("there is no instrument '{}'", layer.words[0]));
  // Lengthens the notes without delaying the ones after them, so that they overlap.
  const double hold = layer.Number("hold", 0, 0, LONGEST_SECONDS);
  std::vector<Note> notes;
  for (const Step& step : ParseSteps(layer, std::span(layer.words).subspan(1), 0.1)) {
    // "C4+E4+G4" is a chord: three notes with the same start and length.
    for (const std::string& name : Split(step.text, '+')) {
      notes.push_back({step.start, step.length + hold, NoteKey(layer, *instrument, name, shift), VELOCITY});
    }
  }
  return instrument->Play(notes);
}

Samples RenderTone(const Layer& layer, double shift, int /*take*/) {
  layer.AllowOptions(PLACING, {"for", "attack", "decay", "wobble", "flutter", "rate", "bright"});
  return Tone(ParseSweep(layer, {.keys = ParseKeys(layer, layer.words, shift)}), layer.Number("bright", 0.2, 0, 1));
}

Samples RenderNoise(const Layer& layer, double shift, int take) {
  layer.AllowOptions(PLACING, {"for", "attack", "decay", "wobble", "flutter", "rate", "focus", "grains"});
  const Sweep sweep = ParseSweep(layer, {.keys = ParseKeys(layer, layer.words, shift)});
  // Seeded by the pitch, so that the variants of a sound get different grains.
  const auto seed = static_cast<uint32_t>(ToHertz(sweep.keys[0])) + take;
  return Noise(sweep, layer.Number("focus", 1, 0.3, 50), layer.Number("grains", 0, 0, 5000), seed);
}

Samples RenderVoice(const Layer& layer, double shift, int /*take*/) {
  // The part of a step that is sung; the rest separates syllables. A step of 0.14 s gives a sweep
  // of about 0.123 s.
  constexpr double SUNG_SHARE = 0.88;
  layer.AllowOptions(PLACING, {"step", "attack", "decay", "wobble", "flutter", "rate", "size", "growl"});
  const Voice voice{.size = layer.Number("size", 1, 0.4, 3), .growl = layer.Number("growl", 0, 0, 1)};
  Samples samples;
  for (const Step& step : ParseSteps(layer, layer.words, 0.14)) {
    // "ya/C5>E5" splits into the letters "ya" and the pitches "C5>E5", which split again at ">"
    // into the keys of the sweep.
    const std::vector<std::string> halves = Split(step.text, '/');
    if (halves.size() != 2 || halves[0].empty() || halves[0].find_first_not_of(Voice::LETTERS) != std::string::npos) {
      layer.Fail(fmt::format("'{}' is not a syllable like ya/C5>E5, spelled with {}", step.text, Voice::LETTERS));
    }
    const Sweep sweep = ParseSweep(layer, {.keys = ParseKeys(layer, Split(halves[1], '>'), shift),
                                           .length = step.length * SUNG_SHARE,
                                           .attack = 0.02,
                                           .decay = 0.5,
                                           .wobble = 0.25});
    MixInto(samples, voice.Sing(halves[0], sweep), ToFrames(step.start), 1);
  }
  return samples;
}

// Declared early because recipes recurse: MixLayers, MixLayer, RenderRecipe, then MixLayers again.
Samples MixLayers(const Layer& parent, double shift, int take);

// The placing options on the recipe's own line are applied by MixLayer, to the recipe as a whole;
// the inner layers receive the summed shift.
Samples RenderRecipe(const Layer& layer, double shift, int take) {
  layer.AllowOptions(PLACING, {});
  return MixLayers(layer, shift, take);
}

using Renderer = Samples (*)(const Layer& layer, double shift, int take);
const std::map<std::string_view, Renderer> BASIC_LAYERS = {
    {"notes", RenderNotes}, {"tone", RenderTone}, {"noise", RenderNoise}, {"voice", RenderVoice}};

/// Every layer comes out equally loud, so that its `gain` alone says how it stands to the others.
void MixLayer(Samples& mix, const Layer& layer, double shift, int parentTake) {
  const Renderer render = IsBasicLayer(layer.kind) ? BASIC_LAYERS.at(layer.kind) : RenderRecipe;
  const auto takes = static_cast<int>(layer.Number("repeat", 1, 1, MOST_REPEATS));
  // With repeat=3 every=0.1 climb=2 swell=-3 the takes start at 0, 0.1 and 0.2 s after `at`, 0, 2
  // and 4 semitones up, and 0, 3 and 6 dB down.
  for (int take = 0; take < takes; ++take) {
    const double keys =
        layer.Number("shift", 0, -WIDEST_SHIFT, WIDEST_SHIFT) + take * layer.Number("climb", 0, -12, 12);
    const double gain = layer.Number("gain", 0, -WIDEST_GAIN, WIDEST_GAIN) + take * layer.Number("swell", 0, -12, 12);
    const double start = layer.Number("at", 0, 0, LONGEST_SECONDS) +
                         take * layer.Number("every", 0.2, SHORTEST_SECONDS, LONGEST_SECONDS);
    // Take numbers stay distinct when recipes repeat: take 2 inside the parent's take 1 becomes
    // 102. Noise uses the number in its seed.
    const Channels sound = {render(layer, shift + keys, parentTake * MOST_REPEATS + take)};
    const double loudness = LoudestMoment(sound, BALANCE_MILLISECONDS);
    // Silence measures minus infinity and would need an infinite gain.
    if (!std::isfinite(loudness)) layer.Fail("this layer is silent");
    // A take measured at -14 with gain=3 is changed by -20 + 14 + 3 = -3 dB. Each take is measured
    // anew, so a climb in pitch does not alter the balance.
    MixInto(mix, sound[0], ToFrames(start), ToGain(LAYER_LOUDNESS - loudness + gain));
  }
}

Samples MixLayers(const Layer& parent, double shift, int take) {
  Samples mix;
  for (const Layer& layer : parent.layers) MixLayer(mix, layer, shift, take);
  return mix;
}

// "footstep" is the sole value accepted; an ordinary effect leaves the option out.
ClipKind ParseKind(const Layer& sound) {
  const auto kind = sound.options.find("kind");
  if (kind == sound.options.end()) return ClipKind::Effect;
  if (kind->second != "footstep") sound.Fail(fmt::format("there is no kind '{}'", kind->second));
  return ClipKind::Footstep;
}

}  // namespace

bool IsBasicLayer(std::string_view kind) { return BASIC_LAYERS.contains(kind); }

Clip RenderEffect(const Layer& sound) {
  sound.AllowOptions({"kind", "level", "room", "length", "loop"}, {});
  // Zero lies below the allowed range, so it can stand for an option that was not given.
  const size_t length = ToFrames(sound.Number("length", 0, SHORTEST_SECONDS, LONGEST_SECONDS));
  const size_t loop = ToFrames(sound.Number("loop", 0, SHORTEST_SECONDS, LONGEST_SECONDS));
  if (length > 0 && loop > 0) sound.Fail("a sound has a 'length' or a 'loop', not both");

  Samples samples = MixLayers(sound, 0, 0);
  // The echo is made from the dry mix, then added before the length is settled, so that looping,
  // fitting or trimming takes in its tail too.
  MixInto(samples, RoomEcho(samples, ROOM_DECAY_SECONDS, 0), 0, static_cast<float>(sound.Number("room", 0.15, 0, 1)));
  if (loop > 0) {
    WrapIntoLoop(samples, loop);
  } else if (length > 0) {
    FitLength(samples, length);
  } else {
    TrimTail(samples);
  }
  return {.channels = {std::move(samples)},
          .kind = ParseKind(sound),
          .level = sound.Number("level", 0, -WIDEST_GAIN, WIDEST_GAIN),
          .isLoop = loop > 0};
}

}  // namespace bake
