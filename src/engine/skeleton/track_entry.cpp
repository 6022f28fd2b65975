#include "engine/skeleton/track_entry.h"

#include "engine/base/math.h"

namespace engine {

float TrackEntry::AnimationTime() const {
  if (!m_isLooping || Duration() == 0) return std::clamp(time, 0.0f, Duration());
  return Repeat(time, Duration());
}

void TrackEntry::Advance(float seconds) {
  // Tested before the step, so that whoever sets mixTime every frame keeps hold of the earlier pose.
  if (mixTime >= mixDuration) m_previous.reset();
  if (m_previous) m_previous->Advance(seconds);
  mixTime += seconds;
  m_elapsed += seconds * timeScale;
  time += seconds * timeScale;
  if (!m_isLooping) time = AnimationTime();
  m_hasStarted = true;
}

void TrackEntry::Apply(Pose& pose) const {
  if (mixTime >= mixDuration) {
    m_animation.Apply(AnimationTime(), pose);
    return;
  }
  Pose earlier = pose;
  if (m_previous) m_previous->Apply(earlier);
  m_animation.Apply(AnimationTime(), pose);
  pose.MixFrom(earlier, std::max(mixTime, 0.0f) / mixDuration);
}

}  // namespace engine
