/*
 * Renders a score by playing each stem alone, levelling it, and panning it into a stereo mix.
 * Stems that are not bass also feed a mono send, from which each ear gets its own echo before the
 * mix is wrapped into a loop.
 */
#include "bake/sound/music.h"

#include <numbers>

#include "bake/sound/loudness.h"
#include "bake/sound/room.h"

namespace bake {
namespace {

constexpr double STEM_LOUDNESS = -23;
constexpr double MIDI_MOST = 127;
constexpr double ROOM_DECAY_SECONDS = 1.5;
constexpr float ROOM_GAIN = 0.22f;
// Low notes stay out of the room, where they would only blur.
constexpr int LOWEST_KEY_IN_ROOM = 52;

bool IsBass(const Stem& stem) {
  double sum = 0;
  for (const Note& note : stem.notes) sum += note.key;
  // Judged by the average key; drum keys are not pitches, so drums always go into the room.
  return !stem.instrument.IsDrums() && sum / static_cast<double>(stem.notes.size()) < LOWEST_KEY_IN_ROOM;
}

}  // namespace

Clip RenderMusic(const Score& score) {
  Channels mix(2);
  Samples intoRoom;
  for (const Stem& stem : score.stems) {
    const Channels played = {stem.instrument.Play(stem.notes)};
    const double loudness = OverallLoudness(played);
    // A silent stem has no finite loudness to level from and adds nothing.
    if (!std::isfinite(loudness)) continue;
    // Squaring makes volume 64 about 0.25, or 12 dB below full.
    const double gain = ToGain(STEM_LOUDNESS - loudness) * std::pow(stem.volume / MIDI_MOST, 2);
    // Pan runs over a quarter circle, so cosine and sine keep the power constant: the middle gives
    // each ear about 0.71.
    const double angle = stem.pan / MIDI_MOST * std::numbers::pi / 2;
    MixInto(mix[0], played[0], 0, static_cast<float>(gain * std::cos(angle)));
    MixInto(mix[1], played[0], 0, static_cast<float>(gain * std::sin(angle)));
    if (!IsBass(stem)) MixInto(intoRoom, played[0], 0, static_cast<float>(gain));
  }
  for (int ear = 0; ear < 2; ++ear) {
    MixInto(mix[ear], RoomEcho(intoRoom, ROOM_DECAY_SECONDS, ear), 0, ROOM_GAIN);
    WrapIntoLoop(mix[ear], ToFrames(score.length));
  }
  return {.channels = std::move(mix), .kind = ClipKind::Music, .isLoop = true};
}

}  // namespace bake
