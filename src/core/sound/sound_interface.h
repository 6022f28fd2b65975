#pragma once

#include <map>
#include <string>

#include "core/foundation/singleton.h"
#include "core/sound/sound_settings.h"
#include "engine/audio/sound_source.h"

namespace core {

/// Plays the game's sounds by name, at places in the world, and the scene's music. Each scene holds one; the static
/// operations go to the last enabled, and do nothing while there is none.
///
///     SoundInterface::PlaySoundOneShot(UISounds::ClickGeneric);
///     SoundInterface::PlaySoundSafe(ActivitySounds::WateringPourWater, Owner(), 1, true);
///
/// A `source` or `location` is the object at which the sound plays and with which it ends; none is the listener's. Each
/// place has one pitch, that of its latest sound.
class SoundInterface final : public Singleton<SoundInterface> {
 public:
  static void Describe(Fields<SoundInterface>& fields);

  /// Plays over whatever that place is playing. `Sound` is any of the five enumerations of effects.
  template <class Sound>
  static void PlaySoundOneShot(Sound value, Ref<Object> source = nullptr, float pitch = 1) {
    if (const SoundClip clip = ClipToPlay(value)) Instance()->PlaySoundClipOneShot(clip, source, pitch);
  }
  /// Stops what that place is playing first.
  template <class Sound>
  static void PlaySoundInterrupt(Sound value, Ref<Object> source = nullptr, float pitch = 1, bool loop = false) {
    if (const SoundClip clip = ClipToPlay(value)) Instance()->PlaySoundClipInterrupt(clip, source, pitch, loop);
  }
  /// Does nothing while that place is playing.
  template <class Sound>
  static void PlaySoundSafe(Sound value, Ref<Object> source = nullptr, float pitch = 1, bool loop = false) {
    if (const SoundClip clip = ClipToPlay(value)) Instance()->PlaySoundClipSafe(clip, source, pitch, loop);
  }
  static void StopSoundAt(Ref<Object> location = nullptr);

  static void PlayBackground(BackgroundMusic soundBG, bool useCrossFade = true);
  static void StopBackground();
  static void SetGlobalVolume(float volume);

  /// Call it every frame of a walk: a step starts when the last has ended, so the pitch also sets the pace.
  static void PlayFootStepByIsland(float pitch, Ref<Object> source);
  static void PlayRandomWuffetVoice(Ref<Object> source = nullptr, bool isBaby = false);
  static void PlayRandomEggTapSound(Ref<Object> source = nullptr);
  static void PlayRandomBushTreeSound(Ref<Object> source = nullptr);

  void PlaySoundClipOneShot(SoundClip clip, Ref<Object> location = nullptr, float pitch = 1);
  void PlaySoundClipInterrupt(SoundClip clip, Ref<Object> location = nullptr, float pitch = 1, bool loop = false);
  void PlaySoundClipSafe(SoundClip clip, Ref<Object> location = nullptr, float pitch = 1, bool loop = false);
  void StopSound(Ref<Object> location);
  void PlayMusic(BackgroundMusic backgroundMusicTrack, bool useCrossFade);
  void StopBackgroundMusic();

  /// The source that plays at that place: the object's own or a new one, made positional on first use.
  SoundSource& GetSource(Ref<Object> location);
  void OverrideMaxDistanceForSource(Ref<Object> location, float newMaxDistance);
  void OverrideVolumeForSource(Ref<Object> location, float newVolume);

  void Created() override;
  void Enabled() override;
  void Started() override;

 private:
  template <class Sound>
  static SoundClip ClipToPlay(Sound value) {
    return Instance() ? s_soundSettings.ClipOf(value) : SoundClip();
  }

  void FindListener();
  void EnsureListener();
  Routine CrossFade(SoundClip clip);

  static inline SoundSettings s_soundSettings;

  BackgroundMusic m_islandBackground = BackgroundMusic::Custom;
  /// Of each half.
  float m_crossFadeDuration = 0.5f;
  Ref<SoundSource> m_backgroundAudioSource;
  /// The listener's object.
  Ref<Object> m_globalLocation;
  std::string m_currentActiveScene;
  std::map<Ref<Object>, Ref<SoundSource>> m_sources;
  Routine m_crossFade;
};

}  // namespace core
