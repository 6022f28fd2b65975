/*
 * Sings a syllable by summing sine overtones of one moving pitch. Sing turns the letters into
 * three paths of mouth values, has Overtones work out new strengths every 32 frames, and adds up
 * the sines frame by frame on one running phase. Overtones weighs each one by its nearness to the
 * mouth's two resonances.
 */
#include "bake/sound/voice.h"

#include <array>
#include <numbers>

namespace bake {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double GROWL_HERTZ = 38;
constexpr double TOP_HERTZ = 6000;
constexpr size_t MOST_OVERTONES = 20;
constexpr size_t FRAMES_PER_SHAPE = 32;
constexpr double JAW_WIDTH = 260;
constexpr double TONGUE_WIDTH = 380;
constexpr double TONGUE_STRENGTH = 1.2;
// The fundamental always sounds, which keeps a high voice round where no resonance meets it.
constexpr double FUNDAMENTAL_STRENGTH = 0.55;
constexpr int VOWEL_DWELL = 3;

/// The two resonances of a mouth shape in hertz, and how much sound it lets out.
struct Mouth {
  double jaw;
  double tongue;
  double opening;
};

/// In the order of `Voice::LETTERS`; the first five are the vowels.
constexpr size_t VOWELS = 5;
// Rows are found by a letter's position in LETTERS, so a letter added there needs its row at the
// same place. A missing last row would be all zeros, and so mute.
constexpr std::array<Mouth, Voice::LETTERS.size()> MOUTHS = {{{1100, 1650, 1},
                                                              {720, 2500, 0.95},
                                                              {420, 3200, 0.85},
                                                              {640, 1080, 0.95},
                                                              {440, 900, 0.85},
                                                              {380, 3100, 0.55},
                                                              {380, 750, 0.45},
                                                              {450, 1700, 0.5},
                                                              {280, 500, 0.45},
                                                              {300, 1500, 0.4},
                                                              {280, 800, 0.1},
                                                              {320, 2300, 0.1},
                                                              {900, 1900, 0.15}}};

// Peaks at 1 on the centre and falls to one half a width away: with a width of 260, a tone 260
// hertz off gets 1 / (1 + 1).
double Resonance(double hertz, double centre, double width) { return 1 / (1 + std::pow((hertz - centre) / width, 2)); }

/// The overtones' strengths, together always as loud as the mouth is open.
std::array<double, MOST_OVERTONES> Overtones(double hertz, const Mouth& mouth) {
  // Only the first element gets this value, the others start at 0. It also keeps the power above 0
  // for the division below.
  std::array<double, MOST_OVERTONES> strengths{FUNDAMENTAL_STRENGTH};
  double power = 0;
  for (size_t i = 0; i < MOST_OVERTONES; ++i) {
    const auto number = static_cast<double>(i + 1);
    const double overtone = hertz * number;
    const double ring =
        Resonance(overtone, mouth.jaw, JAW_WIDTH) + TONGUE_STRENGTH * Resonance(overtone, mouth.tongue, TONGUE_WIDTH);
    // The last factor reaches 0 at 6000 hertz: at a pitch of 400 the 15th overtone gets nothing,
    // and Sing stops there.
    strengths[i] += ring / std::sqrt(number) * std::max(0.0, 1 - overtone / TOP_HERTZ);
    power += strengths[i] * strengths[i];
  }
  for (double& strength : strengths) strength *= mouth.opening / std::sqrt(power);
  return strengths;
}

}  // namespace

Samples Voice::Sing(std::string_view letters, const Sweep& sweep) const {
  std::vector<double> jaw, tongue, opening;
  for (char letter : letters) {
    const size_t index = LETTERS.find(letter);
    // A vowel takes three points of the path and any other letter one, so "ma" is mostly "a".
    const size_t dwell = index < VOWELS ? VOWEL_DWELL : 1;
    jaw.insert(jaw.end(), dwell, MOUTHS[index].jaw / size);
    tongue.insert(tongue.end(), dwell, MOUTHS[index].tongue / size);
    opening.insert(opening.end(), dwell, MOUTHS[index].opening);
  }

  Samples samples(ToFrames(sweep.length));
  std::array<double, MOST_OVERTONES> strengths{};
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = ToSeconds(i);
    const double hertz = sweep.HertzAt(time);
    if (i % FRAMES_PER_SHAPE == 0) {
      const double progress = time / sweep.length;
      strengths =
          Overtones(hertz, {AlongPath(jaw, progress), AlongPath(tongue, progress), AlongPath(opening, progress)});
    }
    double value = 0;
    for (size_t n = 0; n < MOST_OVERTONES && strengths[n] > 0; ++n) {
      value += strengths[n] * std::sin(phase * static_cast<double>(n + 1));
    }
    // A growl of 0.5 swings the level between 0.5 and 1, and a growl of 0 leaves it at 1.
    const double roughness = 1 - growl * (1 + std::sin(TURN * GROWL_HERTZ * time)) / 2;
    samples[i] = static_cast<float>(value * roughness * sweep.LevelAt(time));
    // Summing the phase keeps the wave unbroken while the pitch moves; pitch times time would make
    // it jump.
    phase += TURN * hertz / SAMPLE_RATE;
  }
  return samples;
}

}  // namespace bake
