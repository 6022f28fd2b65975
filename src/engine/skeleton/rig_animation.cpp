/*
 * Turns a playback time into channel values, read from evenly spaced samples, and writes them into
 * a pose.
 */
#include "engine/skeleton/rig_animation.h"

#include <algorithm>

namespace engine {

float ChannelSamples::At(float progress) const {
  constexpr float ROUNDING_SLACK = 1e-3f;
  const int last = static_cast<int>(samples.size()) - 1;
  const float position = progress * static_cast<float>(last);
  const int index = static_cast<int>(position);
  // Also catches a constant, whose last index is 0. There must be at least one sample.
  if (index >= last) return samples.back();
  // A position of 2.9995 already gives sample 3, so rounding can't hold a jump back.
  if (isStepped) return samples[static_cast<int>(position + ROUNDING_SLACK)];
  return samples[index] + (samples[index + 1] - samples[index]) * (position - static_cast<float>(index));
}

void RigAnimation::Apply(float time, Pose& pose) const {
  const float progress = duration > 0 ? std::clamp(time / duration, 0.0f, 1.0f) : 1;
  for (const ChannelSamples& driven : channels) {
    const float value = driven.At(progress);
    if (IsChoice(driven.channel) && value == ChannelSamples::UNCHOSEN) continue;
    pose.At(driven.channel, driven.target) = value;
  }
}

}  // namespace engine
