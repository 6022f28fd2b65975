#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/track_entry.h"

namespace engine {

/// What a skeleton is playing. A higher track takes over the channels that its animation drives; what no track drives
/// is at rest. Handlers may play, queue and clear freely. An unknown animation throws std::invalid_argument.
class RigTracks {
 public:
  static constexpr int TRACK_COUNT = 4;

  explicit RigTracks(const Rig& rig) : m_rig(rig) {}

  /// The speed of every track, fades included.
  float timeScale = 1;
  /// Raised with an event's name as an entry's time passes it.
  Event<const TrackEntry&, const std::string&> OnEvent;

  /// Starts the animation afresh, in place of what the track plays and has queued.
  std::shared_ptr<TrackEntry> Play(int track, std::string_view animation, bool isLooping);
  /// Starts it when the entry before it next completes or, with a delay, that long after that entry began.
  /// On an empty track it starts at once.
  std::shared_ptr<TrackEntry> Queue(int track, std::string_view animation, bool isLooping, float delay = 0);
  /// The same with the empty animation, which fades the track out and then leaves it clear.
  void PlayEmpty(int track, float mixDuration = 0);
  void QueueEmpty(int track, float mixDuration = 0, float delay = 0);
  /// Drops what the track plays and has queued, with no fade.
  void Clear(int track);
  void ClearAll();

  /// None on an empty track.
  std::shared_ptr<TrackEntry> Current(int track) const { return m_tracks.at(track).current; }
  /// Empty on an empty track.
  std::string_view CurrentName(int track) const;

  /// Lets time pass, raising events and completions and starting what is queued.
  void Advance(float seconds);
  void Apply(Pose& pose) const;

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::vector<std::shared_ptr<TrackEntry>> queue;
  };

  std::shared_ptr<TrackEntry> NewEntry(const Track& track, const RigAnimation& animation, bool isLooping) const;
  static void Start(Track& track, std::shared_ptr<TrackEntry> entry);
  static void Append(Track& track, std::shared_ptr<TrackEntry> entry, float delay);
  void Advance(Track& track, float seconds);
  /// Raises what lies between `from` and the entry's time, for as long as it stays the track's current one.
  void Announce(const Track& track, TrackEntry& entry, float from, bool isFirstStep);

  const Rig& m_rig;
  std::array<Track, TRACK_COUNT> m_tracks;
};

}  // namespace engine
