#pragma once

#include <vector>

namespace engine {

/// Stands for no bone, slot or attachment where an index is expected.
constexpr int NO_INDEX = -1;

/// What an animation can drive: the first seven of a bone, the others of a slot.
enum class Channel { X, Y, Turn, Lean, Width, Height, Opacity, Red, Green, Blue, Alpha, Show, Above };

/// Factors rest at 1 and multiply; the other numbers rest at 0 and add up.
constexpr bool IsFactor(Channel channel) { return channel >= Channel::Width && channel <= Channel::Alpha; }
/// Choices are the index of an attachment or slot, and never blend.
constexpr bool IsChoice(Channel channel) { return channel >= Channel::Show; }
constexpr bool IsOfBone(Channel channel) { return channel <= Channel::Opacity; }

/// The value of every channel of a skeleton, in the drawing's own coordinates.
class Pose {
 public:
  Pose() = default;
  /// Every bone at rest and every slot empty.
  Pose(int boneCount, int slotCount);

  float& At(Channel channel, int target) { return m_values[IndexOf(channel, target)]; }
  float At(Channel channel, int target) const { return m_values[IndexOf(channel, target)]; }
  int Choice(Channel channel, int slot) const { return static_cast<int>(At(channel, slot)); }
  void Choose(Channel channel, int slot, int choice) { At(channel, slot) = static_cast<float>(choice); }

  /// Becomes what lies `weight` of the way from `earlier` to this pose. Bones turn the short way round.
  void MixFrom(const Pose& earlier, float weight);

 private:
  static constexpr int BONE_CHANNELS = static_cast<int>(Channel::Red);

  /// One channel's values lie side by side.
  int IndexOf(Channel channel, int target) const {
    const int row = static_cast<int>(channel);
    if (IsOfBone(channel)) return row * m_boneCount + target;
    return BONE_CHANNELS * m_boneCount + (row - BONE_CHANNELS) * m_slotCount + target;
  }

  int m_boneCount = 0;
  int m_slotCount = 0;
  std::vector<float> m_values;
};

}  // namespace engine
