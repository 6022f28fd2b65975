#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/pose.h"

namespace engine {

/// One channel of one bone or slot through an animation, as evenly spaced samples from its start to its end.
struct ChannelSamples {
  /// A choice that leaves the lower tracks' choice alone for the moment.
  static constexpr float UNCHOSEN = -2;

  Channel channel = Channel::X;
  int target = 0;
  /// A constant has just one.
  std::vector<float> samples;
  /// Jumps from sample to sample.
  bool isStepped = false;

  /// `progress` runs from 0 to 1.
  float At(float progress) const;
};

/// A named moment of an animation.
struct RigEvent {
  float time = 0;
  std::string name;
};

/// An animation of a rig. Its keys, waves and layers were worked into samples when it was read.
struct RigAnimation {
  std::string name;
  /// In seconds; 0 for a pose.
  float duration = 0;
  std::vector<ChannelSamples> channels;
  /// In order of time.
  std::vector<RigEvent> events;

  /// Overwrites the channels that it drives.
  void Apply(float time, Pose& pose) const;
};

}  // namespace engine
