#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/assets/node.h"
#include "engine/skeleton/rig_animation.h"

namespace engine {

/// Works the value of one line of an animation (a constant, keys or a wave) into samples.
class Sampler {
 public:
  /// Gives the number that a word of the value stands for.
  using Meaning = std::function<float(std::string_view word, const Node& where)>;

  /// With `isHeld`, keyed channels keep their last key instead of returning to their start.
  Sampler(float duration, bool isHeld);

  float Duration() const { return m_duration; }
  int Count() const { return m_count; }
  float TimeOf(int sample) const;
  /// A key's time: seconds within the length, or "end".
  float ReadTime(const Node& entry) const;

  /// Each gives Count() samples, with the channel and target left for the caller to set.
  ChannelSamples Numbers(const Node& value, float rest, const Meaning& meaning) const;
  ChannelSamples Choices(const Node& value, const Meaning& meaning) const;

 private:
  ChannelSamples Sampled(const std::function<float(float time)>& at) const;
  ChannelSamples Keyed(const Node& keys, float rest, const Meaning& meaning) const;
  ChannelSamples Waved(const Node& wave, float rest) const;

  float m_duration;
  bool m_isHeld;
  int m_count;
};

}  // namespace engine
