#pragma once

#include <vector>

#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays clips at its object: one main clip, and any number of overlapping ones over it. Everything stops when it is
/// disabled, deactivated or destroyed, and nothing starts meanwhile. What is playing follows from the count of frames
/// alone, so it is the same whether or not anything can be heard.
///
///     SoundSource: {clip: WateringPourWater, loop: true, playOnEnable: true, spatialBlend: 1, maxDistance: 25}
class SoundSource final : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<SoundSource>& fields);

  /// These act at once on all that is playing. A pitch of 2 is an octave higher and twice as fast.
  float volume = 1;
  float pitch = 1;
  bool mute = false;
  /// For the main clip.
  bool loop = false;
  /// Plays the main clip whenever the source becomes enabled, and so again after its object was switched off.
  bool playOnEnable = false;
  /// Heard at its own volume whatever Audio::Volume says: for a video, whose sound the game's silencing of itself must
  /// not reach.
  bool bypassesGlobalVolume = false;
  /// 0 is heard alike everywhere. 1 comes from the source's side of the listener, and fades evenly from full volume at
  /// `minDistance` to nothing at `maxDistance`.
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;

  SoundClip Clip() const { return m_clip; }
  /// Another clip stops the one that is playing.
  void SetClip(SoundClip clip);

  /// Plays the main clip from its start.
  void Play() { PlayAfter(0); }
  /// It counts as playing while it waits.
  void PlayAfter(float seconds);
  /// Plays a clip once, over whatever else is playing.
  void PlayOver(SoundClip clip, float volumeScale = 1);
  /// These three act on the overlapping clips too. Playing anything ends a pause.
  void Stop();
  void Pause();
  void Resume();

  /// Whether the main clip or an overlapping one is under way and not paused.
  bool IsPlaying() const { return !m_playbacks.empty() && !m_isPaused; }

  void Enabled() override;
  void Disabled() override;

 private:
  friend class Audio;

  struct Playback {
    int id;
    SoundClip clip;
    bool isMain;
    float volumeScale = 1;
    double delay = 0;
    double position = 0;
    bool hasStarted = false;
  };

  void Begin(SoundClip clip, bool isMain, float volumeScale, float delay);
  void StopMainClip();
  bool EndsThisFrame(const Playback& playback) const;
  double Speed() const;
  void AddVoices(std::vector<Voice>& voices) const;
  /// Moves on by a frame, and adds the clips that began in it to the list.
  void Advance(std::vector<SoundClip>& started);

  SoundClip m_clip;
  std::vector<Playback> m_playbacks;
  bool m_isPaused = false;
};

}  // namespace engine
