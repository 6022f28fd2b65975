/*
 * Builds a pose's flat array of channel values and blends two such arrays, which must have the
 * same bone and slot counts.
 */
#include "engine/skeleton/pose.h"

#include "engine/base/math.h"

namespace engine {

Pose::Pose(int boneCount, int slotCount) : m_boneCount(boneCount), m_slotCount(slotCount) {
  // Each resize fills just what it adds, so the three must run in the order of the channels.
  m_values.resize(IndexOf(Channel::Width, 0), 0);
  m_values.resize(IndexOf(Channel::Show, 0), 1);
  m_values.resize(IndexOf(Channel::Above, slotCount), NO_INDEX);
}

void Pose::MixFrom(const Pose& earlier, float weight) {
  constexpr float HALF_TURN = 180;
  for (int bone = 0; bone < m_boneCount; ++bone) {
    const float from = earlier.At(Channel::Turn, bone);
    float& to = At(Channel::Turn, bone);
    // From 350 to 10 the target becomes 370, so that halfway is 360 and not 180.
    if (std::abs(to - from) > HALF_TURN) to = from + DeltaAngle(from, to);
  }
  const int numbers = IndexOf(Channel::Show, 0);
  for (int i = 0; i < numbers; ++i) m_values[i] = LerpUnclamped(earlier.m_values[i], m_values[i], weight);
}

}  // namespace engine
