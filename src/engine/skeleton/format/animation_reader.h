#pragma once

#include <string_view>

#include "engine/assets/node.h"
#include "engine/skeleton/format/sampler.h"
#include "engine/skeleton/rig.h"

namespace engine {

/// Reads one entry under a rig's `animations`. The rig's animations so far are the ones that it may lay in.
class AnimationReader {
 public:
  static RigAnimation Read(const Rig& rig, const Node& node);

 private:
  AnimationReader(const Rig& rig, const Node& node);

  void ReadEntry(const Node& entry);
  void ReadChannel(std::string_view target, std::string_view channel, const Node& value);
  /// Adds the value to one of the pose's channels, for both sides of a pair. `convert` changes each number first.
  void Drive(std::string_view target, Channel channel, const Node& value, float rest,
             float (*convert)(float) = nullptr);
  float ReadChoice(Channel channel, int slot, std::string_view word, const Node& where) const;
  /// With no weight, in full.
  void ReadLayer(std::string_view text, const Node& where, const Node* weight);

  ChannelSamples Mirrored(ChannelSamples driven) const;
  void Add(ChannelSamples driven);

  const Rig& m_rig;
  Sampler m_sampler;
  RigAnimation m_animation;
};

}  // namespace engine
