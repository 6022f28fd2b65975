/*
 * Works one written value into a fixed number of evenly spaced samples. Numbers tells keys, waves
 * and constants apart; Choices handles values that pick something instead of measuring it. Keyed,
 * Waved and Choices first turn the text into a function of time, which Sampled then calls at each
 * TimeOf. Keys are filled out to cover the whole length and given slopes before Interpolate reads
 * them.
 */
#include "engine/skeleton/format/sampler.h"

#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/base/easing.h"
#include "engine/base/math.h"
#include "engine/base/time.h"
#include "engine/skeleton/format/timing.h"
#include "engine/skeleton/format/words.h"

namespace engine {
namespace {

const std::map<std::string_view, Ease> EASINGS = {{"linear", Ease::Linear},    {"in", Ease::InQuad},
                                                  {"out", Ease::OutQuad},      {"back", Ease::OutBack},
                                                  {"bounce", Ease::OutBounce}, {"spring", Ease::OutElastic}};

float Sine(float cycle) { return std::sin(2 * PI * cycle); }

/// Each takes the progress through one time round, and through all of them.
const std::map<std::string_view, float (*)(float, float)> WAVES = {
    {"wave", [](float cycle, float) { return Sine(cycle); }},
    {"hop", [](float cycle, float) { return std::sin(PI * cycle); }},
    {"shake", [](float cycle, float overall) { return Sine(cycle) * std::sqrt(std::max(Sine(overall / 2), 0.0f)); }},
    {"wobble", [](float cycle, float overall) { return Sine(cycle) * (1 - overall); }},
    {"ramp", [](float cycle, float) { return cycle; }}};

// The easing and the step describe the way from the key before to this one, not the way onwards.
struct Key {
  float time = 0;
  float value = 0;
  /// Of the way to it; with neither, the curve flows.
  std::optional<Ease> easing;
  bool isStep = false;
  float slope = 0;
};

Key ReadKey(float time, const Node& node, const Sampler::Meaning& meaning) {
  Words words(node.Text(), node);
  Key key{time, meaning(words.Take(), node)};
  key.isStep = words.TakeIf("step");
  if (!key.isStep && EASINGS.contains(words.Peek())) key.easing = EASINGS.at(words.Take());
  words.ExpectDone();
  return key;
}

float Steepness(const Key& from, const Key& to) { return (to.value - from.value) / (to.time - from.time); }

/// The harmonic mean is flat at a peak and never steep enough to overshoot the next key.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

void FindSlopes(std::vector<Key>& keys) {
  const std::size_t last = keys.size() - 1;
  // Steepnesses of 2 and 6 on either side give a slope of 3; a change of direction gives 0.
  for (std::size_t i = 1; i < last; ++i) {
    keys[i].slope = SlopeBetween(Steepness(keys[i - 1], keys[i]), Steepness(keys[i], keys[i + 1]));
  }
  // Where the ends match, they are treated as one key of a loop, so that the curve repeats without
  // a kink.
  if (last > 1 && keys[0].value == keys[last].value) {
    keys[0].slope = keys[last].slope = SlopeBetween(Steepness(keys[last - 1], keys[last]), Steepness(keys[0], keys[1]));
  }
}

float Interpolate(const std::vector<Key>& keys, float time) {
  // The tolerance counts a sample as at the key when rounding puts it just short. Keyed puts the
  // first key at 0, so there is one before `to`.
  const auto to = std::ranges::upper_bound(keys, time + Time::TOLERANCE, {}, &Key::time);
  if (to == keys.end()) return keys.back().value;
  const Key& from = *(to - 1);
  const float t = InverseLerp(from.time, to->time, time);
  if (to->isStep) return from.value;
  if (to->easing) return LerpUnclamped(from.value, to->value, Eased(*to->easing, t));
  // With the smooth step below, this makes a cubic Hermite curve that leaves and arrives at the
  // two slopes. Over 2 s with slopes 3 and 0, the middle is raised by 2 * 0.25 * 1.5 = 0.75.
  const float bulge = (to->time - from.time) * t * (1 - t) * (from.slope * (1 - t) - to->slope * t);
  return LerpUnclamped(from.value, to->value, t * t * (3 - 2 * t)) + bulge;
}

}  // namespace

// One sample per started frame and one for the end: at 10 frames a second, 0.25 s would give 3 +
// 1. The tolerance keeps rounding from adding a frame, and a length of 0 leaves a single sample.
Sampler::Sampler(float duration, bool isHeld)
    : m_duration(duration),
      m_isHeld(isHeld),
      m_count(static_cast<int>(std::ceil((duration - Time::TOLERANCE) * Time::FRAMES_PER_SECOND)) + 1) {}

float Sampler::TimeOf(int sample) const {
  return m_count == 1 ? 0 : m_duration * (static_cast<float>(sample) / static_cast<float>(m_count - 1));
}

float Sampler::ReadTime(const Node& entry) const {
  const float time = entry.Key() == "end" ? m_duration : Words::ToNumber(entry.Key(), entry);
  if (time < 0 || time > m_duration) entry.Fail(fmt::format("{} s is outside the length of {} s", time, m_duration));
  return time;
}

ChannelSamples Sampler::Numbers(const Node& value, float rest, const Meaning& meaning) const {
  if (value.IsList() || value.IsMap()) return Keyed(value, rest, meaning);
  Words words(value.Text(), value);
  // A wave's numbers are taken as written, without `meaning`.
  if (WAVES.contains(words.Peek())) return Waved(value, rest);
  const float constant = meaning(words.Take(), value);
  words.ExpectDone();
  return {.samples = std::vector<float>(m_count, constant)};
}

ChannelSamples Sampler::Choices(const Node& value, const Meaning& meaning) const {
  // Holds until the first key, and gives the search below something to find at any time.
  std::map<float, float> choices = {{0, ChannelSamples::UNCHOSEN}};
  if (value.IsMap()) {
    for (const Node& entry : value.Entries()) choices[ReadTime(entry)] = meaning(entry.Text(), entry);
  } else if (value.IsList()) {
    const std::vector<Node>& items = value.Items();
    // Each item gets an equal share: three over 1.5 s start at 0, 0.5 and 1. In Keyed the last
    // item falls on the end instead.
    for (std::size_t i = 0; i < items.size(); ++i) {
      choices[m_duration * static_cast<float>(i) / static_cast<float>(items.size())] =
          meaning(items[i].Text(), items[i]);
    }
  } else {
    choices[0] = meaning(value.Text(), value);
  }
  ChannelSamples sampled =
      Sampled([&](float time) { return std::prev(choices.upper_bound(time + Time::TOLERANCE))->second; });
  sampled.isStepped = true;
  return sampled;
}

ChannelSamples Sampler::Sampled(const std::function<float(float)>& at) const {
  ChannelSamples sampled;
  sampled.samples.reserve(m_count);
  for (int i = 0; i < m_count; ++i) sampled.samples.push_back(at(TimeOf(i)));
  return sampled;
}

ChannelSamples Sampler::Keyed(const Node& node, float rest, const Meaning& meaning) const {
  if (m_duration == 0) node.Fail("keys need the animation to have a length");
  const std::vector<Node>& written = node.IsMap() ? node.Entries() : node.Items();
  // One timed key is enough because the ends are filled in below; a list needs two to divide the
  // length between.
  if (written.size() < (node.IsMap() ? 1U : 2U)) node.Fail("too few keys");

  std::vector<Key> keys;
  for (const Node& entry : written) {
    const float share = static_cast<float>(keys.size()) / static_cast<float>(written.size() - 1);
    const float time = node.IsMap() ? ReadTime(entry) : m_duration * share;
    if (!keys.empty() && time <= keys.back().time) entry.Fail("keys must be in order of time");
    keys.push_back(ReadKey(time, entry, meaning));
  }
  // With a length of 1, a rest of 0 and one key of 10 at 0.5, the channel returns to 0 at the end,
  // or stays at 10 if held. The start goes in first, since the end may copy it.
  if (keys.front().time > 0) keys.insert(keys.begin(), {0, rest});
  if (keys.back().time < m_duration) keys.push_back({m_duration, (m_isHeld ? keys.back() : keys.front()).value});
  FindSlopes(keys);

  ChannelSamples sampled = Sampled([&](float time) { return Interpolate(keys, time); });
  sampled.isStepped = std::ranges::any_of(keys, &Key::isStep);
  return sampled;
}

ChannelSamples Sampler::Waved(const Node& wave, float rest) const {
  if (m_duration == 0) wave.Fail("a wave needs the animation to have a length");
  Words words(wave.Text(), wave);
  const std::string_view kind = words.Take();
  const auto shape = WAVES.at(kind);
  const float height = words.TakeNumber();
  float middle = rest;
  Timing timing(m_duration);
  while (!words.IsDone()) {
    if (words.TakeIf("around")) {
      middle = words.TakeNumber();
    } else if (!timing.TakeFrom(words)) {
      words.ExpectDone();
    }
  }
  // For "wave 10 x2" over 1 s, 0.125 s is a quarter of a cycle, so the value is the middle plus
  // 10.
  ChannelSamples sampled =
      Sampled([&](float time) { return middle + height * shape(timing.Cycle(time), timing.Overall(time)); });
  // Blending across the point where a ramp starts over would show it running back.
  sampled.isStepped = kind == "ramp" && (timing.times > 1 || timing.late != 0);
  return sampled;
}

}  // namespace engine
