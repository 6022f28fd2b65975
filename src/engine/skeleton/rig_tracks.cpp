/*
 * Plays animations on several tracks, each with a current entry and a queue. Play and Queue wrap
 * an animation in an entry, which Start makes current, linked to the one it replaces, or Append
 * puts in line. Advance moves the current entries on and passes what is left of a step to an entry
 * that falls due, while Announce raises events and completions. Handlers may change a track
 * meanwhile, so both check that their entry is still the current one before they go on.
 */
#include "engine/skeleton/rig_tracks.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Recognised by its address, so a rig's own animation without channels is not mistaken for it.
const RigAnimation EMPTY_ANIMATION;

/// How many whole times a looping entry had been played at that time.
int LapAt(const TrackEntry& entry, float time) {
  // With a duration of 2, time 5 lies in lap 2. The test for a positive duration avoids dividing
  // by zero.
  return entry.IsLooping() && entry.Duration() > 0 ? static_cast<int>(std::floor(time / entry.Duration())) : 0;
}

}  // namespace

std::shared_ptr<TrackEntry> RigTracks::Play(int track, std::string_view animation, bool isLooping) {
  Track& target = m_tracks.at(track);
  // Made before the queue is cleared, so an unknown animation throws and leaves the track as it
  // was.
  auto entry = NewEntry(target, m_rig.Animation(animation), isLooping);
  target.queue.clear();
  Start(target, entry);
  return entry;
}

std::shared_ptr<TrackEntry> RigTracks::Queue(int track, std::string_view animation, bool isLooping, float delay) {
  Track& target = m_tracks.at(track);
  auto entry = NewEntry(target, m_rig.Animation(animation), isLooping);
  Append(target, entry, delay);
  return entry;
}

void RigTracks::PlayEmpty(int track, float mixDuration) {
  Track& target = m_tracks.at(track);
  auto entry = NewEntry(target, EMPTY_ANIMATION, false);
  entry->mixDuration = mixDuration;
  target.queue.clear();
  Start(target, entry);
}

void RigTracks::QueueEmpty(int track, float mixDuration, float delay) {
  Track& target = m_tracks.at(track);
  auto entry = NewEntry(target, EMPTY_ANIMATION, false);
  entry->mixDuration = mixDuration;
  Append(target, entry, delay);
}

void RigTracks::Clear(int track) { m_tracks.at(track) = {}; }

void RigTracks::ClearAll() { m_tracks.fill({}); }

std::string_view RigTracks::CurrentName(int track) const {
  const auto& current = m_tracks.at(track).current;
  return current ? std::string_view(current->Name()) : std::string_view();
}

void RigTracks::Advance(float seconds) {
  const float scaled = seconds * timeScale;
  for (Track& track : m_tracks) {
    if (track.current) Advance(track, scaled);
  }
}

void RigTracks::Apply(Pose& pose) const {
  // Goes from the lowest track up, so that a higher one writes last.
  for (const Track& track : m_tracks) {
    if (track.current) track.current->Apply(pose);
  }
}

std::shared_ptr<TrackEntry> RigTracks::NewEntry(const Track& track, const RigAnimation& animation,
                                                bool isLooping) const {
  auto entry = std::make_shared<TrackEntry>(animation, isLooping);
  if (track.current) entry->mixDuration = m_rig.mixDuration;
  return entry;
}

void RigTracks::Start(Track& track, std::shared_ptr<TrackEntry> entry) {
  // An entry that was never stepped was never seen. Skipping it also keeps the chain of a frozen skeleton short.
  if (track.current && !track.current->m_hasStarted) {
    entry->m_previous = track.current->m_previous;
    // The fade was given because the track had an entry, but that one was never seen and followed
    // nothing, so there is nothing to fade from.
    if (!entry->m_previous) entry->mixDuration = 0;
  } else {
    entry->m_previous = track.current;
  }
  track.current = std::move(entry);
}

void RigTracks::Append(Track& track, std::shared_ptr<TrackEntry> entry, float delay) {
  entry->m_delay = delay;
  if (track.current) {
    track.queue.push_back(std::move(entry));
  } else {
    Start(track, std::move(entry));
  }
}

void RigTracks::Advance(Track& track, float seconds) {
  // Holds the entry for the whole step, since a handler may drop it from the track.
  const std::shared_ptr<TrackEntry> entry = track.current;
  const float from = entry->time;
  const bool isFirstStep = !entry->m_hasStarted;

  // Where the next entry is due within this step, this one plays up to there and that one gets the rest.
  const std::shared_ptr<TrackEntry> next = track.queue.empty() ? nullptr : track.queue.front();
  // The end of the current lap: with a duration of 1, time 2.5 gives 3. Without looping it is the
  // duration itself.
  const float end = static_cast<float>(LapAt(*entry, from) + 1) * entry->Duration();
  const bool isDelayed = next && next->m_delay > 0;
  const float remaining = std::max(isDelayed ? next->m_delay - entry->m_elapsed : end - from, 0.0f);
  const bool isNextDue = next && seconds * entry->timeScale >= remaining;
  // What remains is in the entry's own time, and the step in the track's. At timeScale 2, with 0.3
  // remaining, a step of 0.2 plays 0.15 and leaves 0.05 for the next entry. Testing for zero first
  // avoids 0 / 0 on a stopped entry.
  const float played = !isNextDue ? seconds : remaining > 0 ? remaining / entry->timeScale : 0;

  entry->Advance(played);
  // Rounding could leave the time just short of the end, and Announce would then miss the
  // completion.
  if (isNextDue && !isDelayed) entry->time = end;
  Announce(track, *entry, from, isFirstStep);
  if (track.current != entry) return;

  if (isNextDue) {
    track.queue.erase(track.queue.begin());
    Start(track, next);
    // One step can run through several short entries this way, as each call takes one off the
    // queue.
    Advance(track, std::max(seconds - played, 0.0f));
  } else if (&entry->Animation() == &EMPTY_ANIMATION && track.queue.empty() && entry->mixTime >= entry->mixDuration) {
    track.current.reset();
  }
}

void RigTracks::Announce(const Track& track, TrackEntry& entry, float from, bool isFirstStep) {
  const float to = entry.time;
  if (to < from || entry.timeScale < 0) return;
  // The start is left out and the end included, so an event on the border of two steps is raised
  // once. The first step includes its start, or an event at time 0 would be lost.
  const auto isPassed = [&](float time) { return (time > from || (isFirstStep && time == from)) && time <= to; };

  // With a duration of 1, a step from 0.9 to 2.1 visits laps 0, 1 and 2 and completes at 1 and at
  // 2.
  for (int lap = LapAt(entry, from), last = LapAt(entry, to); lap <= last; ++lap) {
    const float start = static_cast<float>(lap) * entry.Duration();
    for (const RigEvent& event : entry.Animation().events) {
      if (isPassed(start + event.time)) OnEvent.Raise(entry, event.name);
      if (track.current.get() != &entry) return;
    }
    if (isPassed(static_cast<float>(lap + 1) * entry.Duration())) entry.OnCompleted.Raise();
    if (track.current.get() != &entry) return;
  }
}

}  // namespace engine
