/*
 * Keeps a list of playbacks and works out from it, frame by frame, what should be heard. Begin
 * adds to the list, AddVoices describes it as it stands at the frame's start, and Advance then
 * moves it on by a frame. Both ask EndsThisFrame, so AddVoices must come before Advance for a
 * voice to be marked as ending in the frame that removes it.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/audio/sound_listener.h"

namespace engine {
namespace {

// Above zero, so that a clip that does not loop gets to its end whatever pitch is set.
constexpr float LOWEST_PITCH = 0.05f;
constexpr float HIGHEST_PITCH = 4;
/// Nearer than this a sound drifts to the middle, so that it does not leap from ear to ear as the listener passes it.
constexpr float FULL_PAN_DISTANCE = 20;

}  // namespace

void SoundSource::Describe(Fields<SoundSource>& fields) {
  fields.Optional("clip", &SoundSource::m_clip);
  fields.Optional("volume", &SoundSource::volume);
  fields.Optional("pitch", &SoundSource::pitch);
  fields.Optional("mute", &SoundSource::mute);
  fields.Optional("loop", &SoundSource::loop);
  fields.Optional("playOnEnable", &SoundSource::playOnEnable);
  fields.Optional("bypassesGlobalVolume", &SoundSource::bypassesGlobalVolume);
  fields.Optional("spatialBlend", &SoundSource::spatialBlend);
  fields.Optional("minDistance", &SoundSource::minDistance);
  fields.Optional("maxDistance", &SoundSource::maxDistance);
  fields.Action("Play", &SoundSource::Play);
  fields.Action("Stop", &SoundSource::Stop);
}

void SoundSource::Enabled() {
  if (playOnEnable) Play();
}

void SoundSource::Disabled() { Stop(); }

void SoundSource::SetClip(SoundClip clip) {
  // Setting the same clip again leaves it playing.
  if (clip != m_clip) StopMainClip();
  m_clip = clip;
}

void SoundSource::PlayAfter(float seconds) {
  StopMainClip();
  Begin(m_clip, true, 1, seconds);
}

void SoundSource::PlayOver(SoundClip clip, float volumeScale) { Begin(clip, false, volumeScale, 0); }

void SoundSource::Stop() {
  m_playbacks.clear();
  m_isPaused = false;
}

void SoundSource::Pause() { m_isPaused = true; }

void SoundSource::Resume() { m_isPaused = false; }

// An empty clip has length 0 and is turned away here, so the list holds only clips with a length,
// by which Advance divides.
void SoundSource::Begin(SoundClip clip, bool isMain, float volumeScale, float delay) {
  // Counted across all sources, so that no two playbacks share an id.
  static int lastId = 0;
  // Not IsActiveAndEnabled: a Created hook may play on a source that is about to be enabled with it.
  if (clip.Length() <= 0 || !IsEnabled() || !Owner().IsActive()) return;
  m_isPaused = false;
  m_playbacks.push_back({.id = ++lastId, .clip = clip, .isMain = isMain, .volumeScale = volumeScale, .delay = delay});
  Audio::Track(*this);
}

void SoundSource::StopMainClip() {
  std::erase_if(m_playbacks, [](const Playback& playback) { return playback.isMain; });
}

double SoundSource::Speed() const { return std::clamp(pitch, LOWEST_PITCH, HIGHEST_PITCH); }

// Looks one frame ahead. At 60 frames a second and pitch 1, a clip of one second ends in the frame
// that starts at 59/60. The tolerance catches a sum that rounding leaves just short of the length.
bool SoundSource::EndsThisFrame(const Playback& playback) const {
  return !m_isPaused && !(loop && playback.isMain) && playback.delay < Time::TOLERANCE &&
         playback.position + Speed() / Time::FRAMES_PER_SECOND > playback.clip.Length() - Time::TOLERANCE;
}

void SoundSource::AddVoices(std::vector<Voice>& voices) const {
  float gain = mute ? 0 : Clamp01(volume) * (bypassesGlobalVolume ? 1 : Audio::Volume());
  float pan = 0;
  if (const Ref<SoundListener> listener = SoundListener::Current()) {
    const Vec3 offset = Owner().Position() - listener->Owner().Position();
    const float distance = glm::length(offset);
    // The ends are settled first, so equal distances never reach the division. With a range of 1
    // to 25, a distance of 13 gives 0.5.
    const float nearness = distance <= minDistance   ? 1
                           : distance >= maxDistance ? 0
                                                     : InverseLerp(maxDistance, minDistance, distance);
    // A blend of 0 leaves the gain alone; a blend of 0.5 with a nearness of 0.5 multiplies it by
    // 0.75.
    gain *= Lerp(1.0f, nearness, spatialBlend);
    // A source 40 units straight to the right pans fully, one at 5 units by 5/20 = 0.25. The floor
    // also avoids dividing by zero when both are in one place.
    pan = Clamp01(spatialBlend) * glm::dot(offset, listener->Owner().Right()) / std::max(distance, FULL_PAN_DISTANCE);
  }
  const Ref<LowPassFilter> filter = GetComponent<LowPassFilter>();

  for (const Playback& playback : m_playbacks) {
    // Still waiting, so it has no voice yet.
    if (playback.delay >= Time::TOLERANCE) continue;
    voices.push_back({.id = playback.id,
                      .clip = playback.clip,
                      .position = playback.position,
                      .gain = gain * Clamp01(playback.volumeScale),
                      .pitch = static_cast<float>(Speed()),
                      .pan = pan,
                      .cutoff = filter && filter->IsEnabled() ? filter->cutoff : ENDLESS,
                      .isLooping = loop && playback.isMain,
                      .isPaused = m_isPaused,
                      .isEnding = EndsThisFrame(playback)});
  }
}

void SoundSource::Advance(std::vector<SoundClip>& started) {
  if (m_isPaused) return;
  for (Playback& playback : m_playbacks) {
    // The exchange lets each playback be reported once. It comes before the removal, so that a
    // clip shorter than a frame is reported too.
    if (playback.delay < Time::TOLERANCE && !std::exchange(playback.hasStarted, true)) started.push_back(playback.clip);
  }
  // Must come before the positions move, or clips would end a frame early.
  std::erase_if(m_playbacks, [this](const Playback& playback) { return EndsThisFrame(playback); });
  for (Playback& playback : m_playbacks) {
    if (playback.hasStarted) {
      // The remainder carries a loop over its seam: 1.25 seconds into a clip of one second becomes
      // 0.25.
      playback.position = std::fmod(playback.position + Speed() / Time::FRAMES_PER_SECOND, playback.clip.Length());
    } else {
      // Pitch does not shorten the wait.
      playback.delay -= 1.0 / Time::FRAMES_PER_SECOND;
    }
  }
}

}  // namespace engine
