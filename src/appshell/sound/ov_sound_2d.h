#pragma once

#include <map>
#include <optional>
#include <string>

#include "appshell/common.h"
#include "appshell/sound/sound_base_info.h"
#include "engine/audio/sound_clip.h"
#include "engine/base/easing.h"

namespace engine {
class SoundListener;
class SoundSource;
}  // namespace engine

namespace appshell {

/// The app shell's sound manager, on the receiver object: the app's listener, one looping source for music and a small
/// pool of effect sources, playing clips found by name under "Audio/". It also keeps the three mute switches, which
/// outlast the run. Every operation is static and works on the live manager; without one, plays do nothing.
class OVSound2D final : public Component {
 public:
  /// One effect source and what it played last.
  struct PlayingEffectInfo {
    PlayingEffectInfo() = default;
    PlayingEffectInfo(Ref<SoundSource> source, double startTime, bool isInPool, int effectId)
        : Source(std::move(source)), StartTime(startTime), IsInPool(isInPool), KeyEffectId(effectId) {}

    Ref<SoundSource> Source;
    /// Real time of its last start.
    double StartTime = 0;
    /// A permanent source, never destroyed.
    bool IsInPool = false;
    int KeyEffectId = 0;
    bool IsPause = false;
    SoundBaseInfo SoundInfo;
  };

  static constexpr int EFFECT_SOURCE_POOL_SIZE = 2;
  static constexpr double EFFECT_MIN_PLAY_TIME = 0.1;
  static constexpr const char* audioClipPathPrefix = "Audio/";
  /// What a play that started nothing returns.
  static constexpr int NO_EFFECT = -1;

  static inline Event<bool> OnMuteCallback;
  /// Switches the look-up of clips to the engine's built-in sounds.
  static inline bool isLoadFromResources = false;

  /// The switches work with or without a manager, and are saved at once.
  static bool Mute();
  static void SetMute(bool isMuted);
  static bool MuteSoundEffect();
  static void SetMuteSoundEffect(bool isMuted);
  static bool MuteBackground();
  static void SetMuteBackground(bool isMuted);

  /// The live manager, or none.
  static Ref<OVSound2D> Instance() { return s_instance; }

  // Clips.
  /// In the folder of the configured language first, then in "Audio/" itself.
  static SoundClip LoadAudioClip(const std::string& audioClipName);
  /// Hands the clip over once its samples are in; an empty one when there is none.
  static Routine LoadAudioClip(std::string audioClipName, std::function<void(SoundClip)> onLoaded);
  static SoundClip TryLoadAudioClip(const std::string& audioClipName);
  static engine::Ease GetEase(int id);

  // Effects: an id above 1024, or NO_EFFECT.
  static int PlaySoundEffect(const SoundBaseInfo& st) { return PlaySoundEffect(st, false, -1); }
  static int PlaySoundEffect(const SoundBaseInfo& st, int index) { return PlaySoundEffect(st, false, index); }
  static int PlaySoundEffectOneShot(const SoundBaseInfo& st) { return PlaySoundEffect(st, true, -1); }
  static int PlaySoundEffect(const SoundBaseInfo& st, bool bOneShot, int index);
  /// For a routine of the caller's: the same as PlaySoundEffect, with the clip loaded over frames.
  static Routine PlaySoundEffectAsync(SoundBaseInfo st, int index);
  static int PlayEffect(const SoundClip& audioClip, const std::optional<SoundBaseInfo>& st);
  static int PlayEffect(const std::string& audioClipName, const std::optional<SoundBaseInfo>& st);
  /// Once over the music, on its source: it gets no id.
  static void PlayEffectOneShot(const SoundClip& audioClip, const SoundBaseInfo& st);
  static void PlayEffectOneShot(const std::string& audioClipName, const SoundBaseInfo& st);
  static void StopSoundEffect(const std::string& soundKey);
  static void StopSoundEffect(int soundId) { StopEffect(soundId, true); }
  static void StopEffect(int effectId, bool IsImmediate);
  static void StopAllEffect(bool isImmediate);
  static bool IsPlaySoundEffect(const std::string& soundKey);
  static bool IsPlaySoundEffect(int soundId) { return IsPlaying(soundId); }
  static bool IsPlaying(int effectId);
  static void PauseEffect(const std::string& soundKey);
  static void PauseEffect(int effectId);
  static void ResumeEffect(const std::string& soundKey);
  static void ResumeEffect(int effectId);
  static const PlayingEffectInfo* GetAudioInfo(const std::string& soundKey);
  static const PlayingEffectInfo* FindEffect(int effectId);

  // Effects at another object: positional, untracked, and heard whatever the switches say.
  static void PlaySoundEffect3D(Object& go, const SoundBaseInfo& st, float minDis, float maxDis,
                                int audioSourceIndex = 0);
  /// -1 stops every source of the object.
  static void StopSoundEffect3D(Object& go, int audioSourceIndex);

  // Music.
  static void PlayBackground(const SoundBaseInfo& st);
  static void PlayBackgroundMusic(const std::string& audioClipName, const SoundBaseInfo& st);
  static void PlayBackgroundMusic(const SoundClip& clip, const SoundBaseInfo& st);
  static Routine PlayBackgroundAsync(SoundBaseInfo st);
  static void PlayBackgroundMusic();
  static void PauseBackgroundMusic();
  static void ResumeBackgroundMusic();
  static void StopBackgroundMusic();
  static void SetBackgroundMusicVolume(float volume);
  /// Muffles the music: by its volume, or with a low-pass filter.
  static void SetBackgroundFade(bool isUseVolume, float volume, float frequency);
  static void RemoveBackgroundFade();
  static const std::string& LastPlayingBackgroundName() { return s_lastPlayingBgMusicName; }

  static void RemoveAudioListener();
  static void CreateAudioListener();

  Ref<SoundSource> BackgroundSource() const { return m_bgAudioSource; }
  std::size_t EffectCount() const { return m_allEffectDict.size(); }

 private:
  void Created() override;
  void Started() override;

  void InitAudioListener();
  void DeleteAudioListener();
  const PlayingEffectInfo* QueryEffect(int effectId) const;
  /// The effect of that id while it has a source, else none.
  static PlayingEffectInfo* HeardEffect(int effectId);
  /// The effect that last played under the key, or NO_EFFECT.
  static int IdOf(const std::string& soundKey);
  int PlayNewEffect(const SoundClip& clip, std::optional<SoundBaseInfo> st);
  void DoStopEffect(int effectId, bool isImmediate);
  /// Ends an effect's sound, and removes a temporary source with its entry.
  void FinishStop(int effectId);
  Routine SweepEffectSources();
  void CheckEffectAudioSource();

  /// The variant to play, by its mode and what was chosen before; -1 for none.
  static int ChooseVariant(const SoundBaseInfo& st, int count, int index);
  /// Refused by a playing mutex, or the mutexes that it stops.
  static bool PassesMutexes(const SoundBaseInfo& st);
  static std::string PickAnyVariant(const std::string& names);
  static const std::string& LocalizationAudioPath();

  static inline Ref<OVSound2D> s_instance;
  static inline std::optional<bool> s_muteSoundEffect;
  static inline std::optional<bool> s_muteBackground;
  static inline std::map<std::string, int> s_soundIds;
  static inline std::map<std::string, int> s_soundOrderIds;
  static inline std::optional<std::string> s_localization_audio_path;
  static inline std::string s_lastPlayingBgMusicName;
  static inline std::optional<SoundBaseInfo> s_lastPlayingBgInfo;

  Ref<SoundListener> m_audioListener;
  Ref<SoundSource> m_bgAudioSource;
  int m_lastEffectId = 1024;
  std::map<int, PlayingEffectInfo> m_allEffectDict;
  /// A background volume that a muffling by volume remembered.
  std::optional<float> currentVolume;
};

}  // namespace appshell
