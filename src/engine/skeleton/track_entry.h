#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/skeleton/rig_animation.h"

namespace engine {

/// One playing, or waiting, of an animation on a track. It may be kept for any time: once it has been replaced or
/// cleared it raises nothing more.
class TrackEntry {
 public:
  TrackEntry(const RigAnimation& animation, bool isLooping) : m_animation(animation), m_isLooping(isLooping) {}

  /// Seconds into the animation. Without looping it stops exactly at Duration(); with it, it counts on.
  float time = 0;
  /// This entry's own speed. 0 holds it; below 0 it runs backwards and raises nothing.
  float timeScale = 1;
  /// It fades in from what the track showed before until `mixTime` reaches `mixDuration`. That starts as the rig's
  /// own, or as 0 on an empty track.
  float mixDuration = 0;
  float mixTime = 0;
  /// Raised at the animation's end, each time round.
  Event<> OnCompleted;

  const RigAnimation& Animation() const { return m_animation; }
  const std::string& Name() const { return m_animation.name; }
  float Duration() const { return m_animation.duration; }
  bool IsLooping() const { return m_isLooping; }
  /// Between 0 and Duration().
  float AnimationTime() const;
  /// It has been played through at least once.
  bool IsComplete() const { return time >= Duration(); }

 private:
  friend class RigTracks;

  /// Moves time on, for this entry and those that it fades in from.
  void Advance(float seconds);
  void Apply(Pose& pose) const;

  const RigAnimation& m_animation;
  bool m_isLooping;
  bool m_hasStarted = false;
  /// Like `time`, but it goes on past the end.
  float m_elapsed = 0;
  float m_delay = 0;
  std::shared_ptr<TrackEntry> m_previous;
};

}  // namespace engine
