/*
 * Plays 2D effects, positional effects and one track of background music through static calls that
 * work on a single instance. An effect request picks a variant, checks its mutexes, finds the clip
 * and then takes an idle source or adds one; the running effect is kept in m_allEffectDict under a
 * fresh id, and s_soundIds maps a sound's key to its latest id. Music has one looping source and a
 * record of the last track, which stops repeated starts and supplies the fade-out. Without an
 * instance, effects and music do nothing. A routine removes surplus effect sources once a second.
 */
#include "appshell/sound/ov_sound_2d.h"

#include "baselib/settings/setting_reader.h"
#include "baselib/text/strings.h"
#include "engine/assets/enum_names.h"
#include "engine/audio/audio.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"

namespace appshell {

namespace {

constexpr const char* MUTE_PREFERENCE = "isSound2DMute";
constexpr const char* MUTE_EFFECTS_PREFERENCE = "isSound2DMuteSoundEffect";
constexpr const char* MUTE_BACKGROUND_PREFERENCE = "isSound2DMuteBackground";
constexpr const char* MISSING_CLIP = "OVSound2D: not found audio clip ";
constexpr float SWEEP_INTERVAL = 1;
constexpr float MUFFLED_CUTOFF = 800;
constexpr float MUFFLE_TIME = 0.4f;
// Cannot clash with a remembered variant, since those are indices from 0 up.
constexpr int NOT_REMEMBERED = -1;

// Only a stored 1 counts as muted; any other number means that the sound is on.
bool ReadSwitch(const char* key) { return Preferences::GetInt(key) == 1; }

void WriteSwitch(const char* key, bool isMuted) {
  Preferences::SetInt(key, isMuted ? 1 : 0);
  // Saved at once, so the switch does not depend on a later save.
  Preferences::Save();
}

/// The sounds of the packaged "Audio/" folder are the engine's own sounds, named without the folder.
SoundClip FindClipAt(const std::string& path) {
  constexpr std::string_view PREFIX = OVSound2D::audioClipPathPrefix;
  // With the prefix "Audio/", the path "Audio/click" is looked up as "click"; a path without the
  // prefix is used unchanged.
  return SoundClip::Find(std::string_view(path).starts_with(PREFIX) ? path.substr(PREFIX.size()) : path);
}

/// Fades a source's volume; at the end, if asked, something more.
Tween FadeVolume(SoundSource& source, float to, float seconds, int curveId) {
  // Starts from the volume the source has at the time of the call, so callers that want a fade
  // from silence set it to 0 first. The tween belongs to the source, which lets Tween::Cancel on
  // that source end it. It is returned so that callers can add a delay or a final step.
  return Tween::Value(source, source.volume, to, seconds, [&source](float volume) { source.volume = volume; })
      .Ease(OVSound2D::GetEase(curveId));
}

std::string_view LoadStateName(const SoundClip& clip) { return clip.IsLoaded() ? "Loaded" : "Unloaded"; }

}  // namespace

void SoundBaseInfo::Describe(Fields<SoundBaseInfo>& fields) {
  fields.Optional("Key", &SoundBaseInfo::Key);
  fields.Optional("Category", &SoundBaseInfo::Category);
  fields.Optional("Name", &SoundBaseInfo::Name);
  fields.Optional("PlayMode", &SoundBaseInfo::PlayMode);
  fields.Optional("Duration", &SoundBaseInfo::Duration);
  fields.Optional("Delay", &SoundBaseInfo::Delay);
  fields.Optional("IsLoop", &SoundBaseInfo::IsLoop);
  fields.Optional("MutexSoundID", &SoundBaseInfo::MutexSoundID);
  fields.Optional("MutexAndStopSoundID", &SoundBaseInfo::MutexAndStopSoundID);
  fields.Optional("Volume", &SoundBaseInfo::Volume);
  fields.Optional("FadeInCurveId", &SoundBaseInfo::FadeInCurveId);
  fields.Optional("FadeOutCurveId", &SoundBaseInfo::FadeOutCurveId);
  fields.Optional("FadeInTime", &SoundBaseInfo::FadeInTime);
  fields.Optional("FadeOutTime", &SoundBaseInfo::FadeOutTime);
  fields.Optional("PitchMin", &SoundBaseInfo::PitchMin);
  fields.Optional("PitchMax", &SoundBaseInfo::PitchMax);
}

// The switches.

bool OVSound2D::Mute() { return ReadSwitch(MUTE_PREFERENCE); }

void OVSound2D::SetMute(bool isMuted) {
  WriteSwitch(MUTE_PREFERENCE, isMuted);
  // Works on the overall volume, so the sources keep their own volumes and mute flags.
  Audio::SetVolume(isMuted ? 0 : 1);
  OnMuteCallback.Raise(isMuted);
}

bool OVSound2D::MuteSoundEffect() {
  // The preference is read on first use and then kept in memory, because this is asked for every
  // effect.
  if (!s_muteSoundEffect) s_muteSoundEffect = ReadSwitch(MUTE_EFFECTS_PREFERENCE);
  return *s_muteSoundEffect;
}

void OVSound2D::SetMuteSoundEffect(bool isMuted) {
  // Affects effects started from now on; those already playing are left alone.
  s_muteSoundEffect = isMuted;
  WriteSwitch(MUTE_EFFECTS_PREFERENCE, isMuted);
}

bool OVSound2D::MuteBackground() {
  if (!s_muteBackground) s_muteBackground = ReadSwitch(MUTE_BACKGROUND_PREFERENCE);
  return *s_muteBackground;
}

void OVSound2D::SetMuteBackground(bool isMuted) {
  s_muteBackground = isMuted;
  WriteSwitch(MUTE_BACKGROUND_PREFERENCE, isMuted);
  // The music source follows at once. If there is none yet, Created applies the stored switch when
  // it adds the source.
  if (s_instance && s_instance->m_bgAudioSource) s_instance->m_bgAudioSource->mute = isMuted;
}

// Set-up.

void OVSound2D::Created() {
  // The first instance stays in charge; a later one gets no listener, no music source and no
  // sweep.
  if (s_instance) return;
  s_instance = this;
  InitAudioListener();
  // The stored switch has to be applied again at start, since SetMute only acts when it is called.
  Audio::SetVolume(Mute() ? 0 : 1);
  m_bgAudioSource = Owner().AddComponent<SoundSource>();
  // Music loops whatever the IsLoop of its request says, as the playing code does not touch this
  // flag.
  m_bgAudioSource->loop = true;
  m_bgAudioSource->mute = MuteBackground();
}

void OVSound2D::Started() {
  if (s_instance.Get() == this) StartRoutine(SweepEffectSources());
}

void OVSound2D::InitAudioListener() {
  if (!m_audioListener) m_audioListener = Owner().AddComponent<SoundListener>();
}

void OVSound2D::DeleteAudioListener() {
  if (m_audioListener) m_audioListener->Destroy();
  // Clearing the reference lets InitAudioListener add a new listener later.
  m_audioListener = nullptr;
}

void OVSound2D::RemoveAudioListener() {
  if (s_instance) s_instance->DeleteAudioListener();
}

void OVSound2D::CreateAudioListener() {
  if (s_instance) s_instance->InitAudioListener();
}

// Clips.

const std::string& OVSound2D::LocalizationAudioPath() {
  if (!s_localization_audio_path) {
    // Worked out once and then kept, so a later change of the language setting does not move the
    // path. Without settings the language is English.
    const std::shared_ptr<baselib::SettingAsset> settings = baselib::SettingReader::ScriptableObject();
    const SystemLanguage language = settings ? settings->Language : SystemLanguage::English;
    s_localization_audio_path = std::string(audioClipPathPrefix) + std::string(EnumName(language)) + "/";
  }
  return *s_localization_audio_path;
}

SoundClip OVSound2D::LoadAudioClip(const std::string& audioClipName) {
  // Built-in sounds and those of the content packs are found alike here: both are the engine's packaged sounds.
  const SoundClip localized = FindClipAt(LocalizationAudioPath() + audioClipName);
  // The clip in the language's folder wins, and the common folder is the fallback.
  return localized ? localized : FindClipAt(audioClipPathPrefix + audioClipName);
}

SoundClip OVSound2D::TryLoadAudioClip(const std::string& audioClipName) { return LoadAudioClip(audioClipName); }

// The name is taken by value because a coroutine may outlive the caller's string.
Routine OVSound2D::LoadAudioClip(std::string audioClipName, std::function<void(SoundClip)> onLoaded) {
  const SoundClip clip = LoadAudioClip(audioClipName);
  if (clip && !clip.IsLoaded()) {
    Log::Info("Try Loading Data: {}  name: {}", LoadStateName(clip), audioClipName);
    clip.Load();
  }
  // Called for a missing clip too, with an empty one, so the receiver has to check what it gets.
  if (onLoaded) onLoaded(clip);
  co_return;
}

// Ids outside 2 to 7 give a linear curve, so unknown numbers in the data are harmless to the fade.
engine::Ease OVSound2D::GetEase(int id) {
  switch (id) {
    case 2:
      return engine::Ease::OutCubic;
    case 3:
      return engine::Ease::InCubic;
    case 4:
      return engine::Ease::OutQuint;
    case 5:
      return engine::Ease::InQuint;
    case 6:
      return engine::Ease::InOutQuad;
    case 7:
      return engine::Ease::InOutQuart;
    default:
      return engine::Ease::Linear;
  }
}

// Effects.

int OVSound2D::ChooseVariant(const SoundBaseInfo& st, int count, int index) {
  if (count == 1) return 0;
  if (index >= 0 && index < count) return index;
  const auto remembered = s_soundOrderIds.find(st.Key);
  const int last = remembered == s_soundOrderIds.end() ? NOT_REMEMBERED : remembered->second;
  int chosen = 0;
  if (st.PlayMode == "NoRepetitionRandom") {
    if (last == NOT_REMEMBERED) {
      chosen = Random::Game().Range(0, count);
    } else {
      // One of the others, evenly.
      chosen = Random::Game().Range(0, count - 1);
      // The draw covers one value fewer, and those from the last index up are shifted by one to
      // leave it out. With three variants and 1 played last, a draw of 0 stays 0 and a draw of 1
      // becomes 2.
      if (chosen >= last) ++chosen;
    }
  } else if (st.PlayMode == "NormalRandom") {
    return Random::Game().Range(0, count);
  } else {
    // Wraps round at the end: of three variants, 2 is followed by (2 + 1) % 3 = 0.
    chosen = last == NOT_REMEMBERED ? Random::Game().Range(0, count) : (last + 1) % count;
  }
  s_soundOrderIds[st.Key] = chosen;
  return chosen;
}

// First looks for a sound that forbids this one, and only then stops the sounds that this one
// replaces. A refused request therefore stops nothing. Both lists hold sound keys separated by
// commas.
bool OVSound2D::PassesMutexes(const SoundBaseInfo& st) {
  if (!st.MutexSoundID.empty()) {
    for (const std::string& key : baselib::Split(st.MutexSoundID, ",")) {
      if (IsPlaySoundEffect(key)) {
        Log::Info("播放声音失败[被互斥掉了!]: {}", st.Key);
        return false;
      }
    }
  }
  if (!st.MutexAndStopSoundID.empty()) {
    for (const std::string& key : baselib::Split(st.MutexAndStopSoundID, ",")) StopSoundEffect(key);
  }
  return true;
}

// Returns the id by which the effect can be stopped or paused, or NO_EFFECT if nothing was started
// or the sound was played as a one-shot.
int OVSound2D::PlaySoundEffect(const SoundBaseInfo& st, bool bOneShot, int index) {
  const std::vector<std::string> variants = baselib::Split(st.Name, ":");
  const int count = static_cast<int>(variants.size());
  // With no variants the choice is -1, which the next check rejects before the list is indexed.
  const int chosen = count == 0 ? -1 : ChooseVariant(st, count, index);
  if (chosen < 0 || variants[chosen].empty()) {
    Log::Warning("没有指定的音效资源-播放失败:{}", st.Key);
    return NO_EFFECT;
  }
  if (!PassesMutexes(st)) return NO_EFFECT;
  const std::string& name = variants[chosen];
  const SoundClip clip = LoadAudioClip(name);
  if (!clip) {
    Log::Warning("未找到  Audio Clip :{} 和 {}", LocalizationAudioPath() + name, audioClipPathPrefix + name);
    return NO_EFFECT;
  }
  if (bOneShot) {
    PlayEffectOneShot(clip, st);
    return NO_EFFECT;
  }
  const int id = PlayEffect(clip, st);
  // Only a started effect replaces the id stored for its key. When a key is played twice, calls by
  // key reach the later one, and the earlier is reachable only by its id.
  if (id != NO_EFFECT) s_soundIds[st.Key] = id;
  return id;
}

// Follows the same steps as PlaySoundEffect but waits for the clip to load and has no id to give
// back, so callers reach the effect through its key. The request is held by value for as long as
// the routine runs.
Routine OVSound2D::PlaySoundEffectAsync(SoundBaseInfo st, int index) {
  const std::vector<std::string> variants = baselib::Split(st.Name, ":");
  const int count = static_cast<int>(variants.size());
  const int chosen = count == 0 ? -1 : ChooseVariant(st, count, index);
  if (chosen < 0 || variants[chosen].empty()) {
    Log::Warning("没有指定的音效资源-播放失败:{}", st.Key);
    co_return;
  }
  if (!PassesMutexes(st)) co_return;
  const std::string& name = variants[chosen];
  SoundClip clip;
  // The local can be captured by reference because this routine stays suspended, with its
  // variables alive, until the awaited one has finished.
  co_await LoadAudioClip(name, [&clip](SoundClip loaded) { clip = std::move(loaded); });
  if (!clip) {
    Log::Warning("未找到  Audio Clip :{} 和 {}", LocalizationAudioPath() + name, audioClipPathPrefix + name);
    co_return;
  }
  const int id = PlayEffect(clip, st);
  if (id != NO_EFFECT) s_soundIds[st.Key] = id;
}

int OVSound2D::PlayEffect(const SoundClip& audioClip, const std::optional<SoundBaseInfo>& st) {
  // The one gate for effects with an id: while effects are muted, none is started and no source is
  // used up.
  if (!s_instance || MuteSoundEffect()) return NO_EFFECT;
  return s_instance->PlayNewEffect(audioClip, st);
}

int OVSound2D::PlayEffect(const std::string& audioClipName, const std::optional<SoundBaseInfo>& st) {
  const SoundClip clip = LoadAudioClip(audioClipName);
  if (!clip) {
    Log::Warning("{}{}", MISSING_CLIP, audioClipName);
    return NO_EFFECT;
  }
  return PlayEffect(clip, st);
}

void OVSound2D::PlayEffectOneShot(const SoundClip& audioClip, const SoundBaseInfo& st) {
  if (!s_instance || MuteSoundEffect() || !s_instance->m_bgAudioSource) return;
  // Played over the music source without an entry in m_allEffectDict, so it cannot be stopped or
  // paused on its own.
  s_instance->m_bgAudioSource->PlayOver(audioClip, st.Volume);
}

void OVSound2D::PlayEffectOneShot(const std::string& audioClipName, const SoundBaseInfo& st) {
  // Checked before the clip is looked up, so a muted effect costs no search and logs no warning.
  if (!s_instance || MuteSoundEffect()) return;
  const SoundClip clip = LoadAudioClip(audioClipName);
  if (!clip) {
    Log::Warning("{}{}", MISSING_CLIP, audioClipName);
    return;
  }
  PlayEffectOneShot(clip, st);
}

// Reuses the first idle entry or adds a source, then stores it under a new id. The entry leaves
// the map while it is being changed, because the id is the map's key.
int OVSound2D::PlayNewEffect(const SoundClip& clip, std::optional<SoundBaseInfo> st) {
  if (!st) st = SoundBaseInfo{.Volume = 1};
  const double now = Time::RealNow();
  std::optional<PlayingEffectInfo> entry;
  for (auto it = m_allEffectDict.begin(); it != m_allEffectDict.end(); ++it) {
    const PlayingEffectInfo& info = it->second;
    // A source may be taken when it is silent, not paused and was started longer ago than the
    // minimum time. Without the pause check, a paused effect would lose its source and could not
    // be resumed.
    if (info.Source && !info.Source->IsPlaying() && !info.IsPause && now - info.StartTime > EFFECT_MIN_PLAY_TIME) {
      // Moved out before the erase, which ends the life of the map's element; the loop stops there
      // because the iterator is no longer valid.
      entry = std::move(it->second);
      m_allEffectDict.erase(it);
      break;
    }
  }
  if (!entry) {
    // The first EFFECT_SOURCE_POOL_SIZE sources belong to the pool and are kept for good. Any
    // added beyond that number are surplus and get destroyed after use.
    entry.emplace(Owner().AddComponent<SoundSource>(), now,
                  m_allEffectDict.size() < static_cast<std::size_t>(EFFECT_SOURCE_POOL_SIZE), 0);
  }
  entry->SoundInfo = *st;
  entry->StartTime = now;
  // A fresh number for each playing, so an id held from an earlier sound does not reach the new
  // one in the same source.
  entry->KeyEffectId = ++m_lastEffectId;
  entry->IsPause = false;

  SoundSource& source = *entry->Source;
  // A fade left over from the source's previous sound would otherwise go on changing the volume.
  Tween::Cancel(source);
  source.loop = st->IsLoop;
  if (source.Clip()) source.Clip().Unload();
  source.SetClip(clip);
  // Silent until the fade-in begins; the fade waits for the same delay as the sound, so the two
  // start together.
  source.volume = 0;
  source.PlayAfter(st->Delay);
  FadeVolume(source, st->Volume, st->FadeInTime, st->FadeInCurveId).Delay(st->Delay);

  const int id = entry->KeyEffectId;
  m_allEffectDict.emplace(id, std::move(*entry));
  return id;
}

void OVSound2D::StopSoundEffect(const std::string& soundKey) { StopEffect(IdOf(soundKey), true); }

void OVSound2D::StopEffect(int effectId, bool IsImmediate) {
  // Negative ids are ignored, so an unset id can be passed in.
  if (effectId >= 0 && s_instance) s_instance->DoStopEffect(effectId, IsImmediate);
}

void OVSound2D::StopAllEffect(bool isImmediate) {
  if (!s_instance) return;
  // The ids are copied first because an immediate stop can erase entries, which would break a loop
  // over the map itself.
  std::vector<int> ids;
  for (const auto& [id, info] : s_instance->m_allEffectDict) ids.push_back(id);
  for (const int id : ids) s_instance->DoStopEffect(id, isImmediate);
}

// Stops at once or after a fade-out with the times stored for that sound. An unknown or already
// finished id does nothing.
void OVSound2D::DoStopEffect(int effectId, bool isImmediate) {
  const auto found = m_allEffectDict.find(effectId);
  if (found == m_allEffectDict.end()) return;
  PlayingEffectInfo& info = found->second;
  // A stopped effect no longer counts as paused, which allows its source to be reused or swept.
  info.IsPause = false;
  if (!info.Source) return;
  if (isImmediate) return FinishStop(effectId);
  Tween::Cancel(*info.Source);
  // The last step carries the id and not a reference to the entry, since the entry may be erased
  // or renumbered before the fade ends; FinishStop then simply finds nothing.
  FadeVolume(*info.Source, 0, info.SoundInfo.FadeOutTime, info.SoundInfo.FadeOutCurveId).Then(this, [this, effectId] {
    FinishStop(effectId);
  });
}

void OVSound2D::FinishStop(int effectId) {
  const auto found = m_allEffectDict.find(effectId);
  if (found == m_allEffectDict.end()) return;
  const PlayingEffectInfo& info = found->second;
  if (info.Source) {
    Tween::Cancel(*info.Source);
    info.Source->Stop();
    info.Source->SetClip({});
  }
  // A pooled entry stays in the map with a silent source, ready for PlayNewEffect to take; a
  // surplus one is destroyed together with its source.
  if (info.IsInPool) return;
  if (info.Source) info.Source->Destroy();
  m_allEffectDict.erase(found);
}

// The pointer leads into the map, so it is valid only until that entry is erased or reused and
// should not be kept.
const OVSound2D::PlayingEffectInfo* OVSound2D::QueryEffect(int effectId) const {
  const auto found = m_allEffectDict.find(effectId);
  return found == m_allEffectDict.end() ? nullptr : &found->second;
}

const OVSound2D::PlayingEffectInfo* OVSound2D::FindEffect(int effectId) {
  return s_instance ? s_instance->QueryEffect(effectId) : nullptr;
}

const OVSound2D::PlayingEffectInfo* OVSound2D::GetAudioInfo(const std::string& soundKey) {
  return FindEffect(IdOf(soundKey));
}

bool OVSound2D::IsPlaySoundEffect(const std::string& soundKey) { return IsPlaying(IdOf(soundKey)); }

bool OVSound2D::IsPlaying(int effectId) {
  const PlayingEffectInfo* info = FindEffect(effectId);
  return info && info->Source && info->Source->IsPlaying();
}

// Finds an entry that still has its source, whether or not it is sounding, and allows it to be
// changed.
OVSound2D::PlayingEffectInfo* OVSound2D::HeardEffect(int effectId) {
  if (!s_instance) return nullptr;
  const auto found = s_instance->m_allEffectDict.find(effectId);
  return found == s_instance->m_allEffectDict.end() || !found->second.Source ? nullptr : &found->second;
}

// The id may belong to an effect that is already gone; the lookups by id then find nothing, so
// callers need no extra check.
int OVSound2D::IdOf(const std::string& soundKey) {
  const auto id = s_soundIds.find(soundKey);
  return id == s_soundIds.end() ? NO_EFFECT : id->second;
}

void OVSound2D::PauseEffect(int effectId) {
  if (PlayingEffectInfo* info = HeardEffect(effectId)) {
    info->Source->Pause();
    // A paused source does not report that it is playing, so this flag is what protects it from
    // reuse and from the sweep.
    info->IsPause = true;
  }
}

void OVSound2D::PauseEffect(const std::string& soundKey) { PauseEffect(IdOf(soundKey)); }

void OVSound2D::ResumeEffect(int effectId) {
  if (PlayingEffectInfo* info = HeardEffect(effectId)) {
    // The source's play, from the start of its clip.
    info->Source->Play();
    // From here on the entry counts as idle again once its sound has ended.
    info->IsPause = false;
  }
}

void OVSound2D::ResumeEffect(const std::string& soundKey) { ResumeEffect(IdOf(soundKey)); }

Routine OVSound2D::SweepEffectSources() {
  // Waits before the first check as well, as there is nothing to clear right after the start.
  co_await Seconds(SWEEP_INTERVAL);
  while (true) {
    CheckEffectAudioSource();
    co_await Seconds(SWEEP_INTERVAL);
  }
}

// Removes surplus sources that have gone quiet. While the map is no larger than the pool there is
// nothing to remove, so it returns at once.
void OVSound2D::CheckEffectAudioSource() {
  if (m_allEffectDict.size() <= static_cast<std::size_t>(EFFECT_SOURCE_POOL_SIZE)) return;
  const double now = Time::RealNow();
  // Collected first and erased afterwards, since erasing inside the loop would invalidate its
  // iterator.
  std::vector<int> finished;
  for (const auto& [id, info] : m_allEffectDict) {
    // Pooled and paused entries stay, and so does one within its minimum play time.
    if (info.IsInPool || info.IsPause || now - info.StartTime <= EFFECT_MIN_PLAY_TIME) continue;
    if (info.Source && info.Source->IsPlaying()) continue;
    finished.push_back(id);
  }
  for (const int id : finished) {
    if (m_allEffectDict[id].Source) m_allEffectDict[id].Source->Destroy();
    m_allEffectDict.erase(id);
  }
}

// Positional effects.

std::string OVSound2D::PickAnyVariant(const std::string& names) {
  // Each of the names in "a:b:c" is equally open to the draw, without the play modes or the memory
  // that ChooseVariant uses. An empty list gives an empty name.
  const std::vector<std::string> variants = baselib::Split(names, ":");
  return variants.empty() ? std::string() : Random::Game().Pick(variants);
}

void OVSound2D::PlaySoundEffect3D(Object& go, const SoundBaseInfo& st, float minDis, float maxDis,
                                  int audioSourceIndex) {
  const std::vector<Ref<SoundSource>> sources = go.GetComponents<SoundSource>();
  // A negative index means the first source. An index past the end adds a new source to the
  // object: with two sources, index 5 creates a third.
  const std::size_t index = static_cast<std::size_t>(std::max(audioSourceIndex, 0));
  SoundSource& source = index < sources.size() ? *sources[index] : go.AddComponent<SoundSource>();
  const SoundClip clip = LoadAudioClip(PickAnyVariant(st.Name));
  if (source.Clip()) source.Clip().Unload();
  source.SetClip(clip);
  source.loop = st.IsLoop;
  source.volume = st.Volume;
  // Fully positional, so the two distances below govern how the sound fades with distance.
  source.spatialBlend = 1;
  source.minDistance = minDis;
  source.maxDistance = maxDis;
  source.PlayAfter(st.Delay);
}

void OVSound2D::StopSoundEffect3D(Object& go, int audioSourceIndex) {
  const std::vector<Ref<SoundSource>> sources = go.GetComponents<SoundSource>();
  // Here -1 means every source on the object, unlike in PlaySoundEffect3D, where it means the
  // first. Any other index out of range does nothing.
  if (audioSourceIndex == -1) {
    for (const Ref<SoundSource>& source : sources) source->Stop();
  } else if (audioSourceIndex >= 0 && static_cast<std::size_t>(audioSourceIndex) < sources.size()) {
    sources[audioSourceIndex]->Stop();
  }
}

// Music.

void OVSound2D::PlayBackground(const SoundBaseInfo& st) { PlayBackgroundMusic(PickAnyVariant(st.Name), st); }

void OVSound2D::PlayBackgroundMusic(const std::string& audioClipName, const SoundBaseInfo& st) {
  // Asking again for the current track leaves it running instead of starting it over.
  if (audioClipName == s_lastPlayingBgMusicName) return;
  const SoundClip clip = LoadAudioClip(audioClipName);
  Log::Info("PlayBackgroundMusic {}{}", audioClipPathPrefix, audioClipName);
  if (!clip) {
    Log::Info("{}{}", MISSING_CLIP, audioClipName);
    return;
  }
  // Recorded only after the clip has been found, so a failed request leaves the current track and
  // its fade-out data as they were.
  s_lastPlayingBgMusicName = audioClipName;
  s_lastPlayingBgInfo = st;
  PlayBackgroundMusic(clip, st);
}

void OVSound2D::PlayBackgroundMusic(const SoundClip& clip, const SoundBaseInfo& st) {
  if (!s_instance || !s_instance->m_bgAudioSource) return;
  SoundSource& source = *s_instance->m_bgAudioSource;
  // Also ends a fade-out begun by StopBackgroundMusic, whose last step would otherwise stop the
  // new track.
  Tween::Cancel(source);
  if (source.Clip()) source.Clip().Unload();
  source.SetClip(clip);
  source.volume = 0;
  source.PlayAfter(st.Delay);
  FadeVolume(source, st.Volume, st.FadeInTime, st.FadeInCurveId).Delay(st.Delay);
  if (MuteBackground()) source.mute = true;
}

// The counterpart of PlayBackground for clips that must be loaded first. The current music plays
// on during the wait, as the source is only touched once the clip is there.
Routine OVSound2D::PlayBackgroundAsync(SoundBaseInfo st) {
  const std::string name = PickAnyVariant(st.Name);
  if (name == s_lastPlayingBgMusicName) co_return;
  SoundClip clip;
  co_await LoadAudioClip(name, [&clip](SoundClip loaded) { clip = std::move(loaded); });
  Log::Info("PlayBackgroundMusic {}{}", audioClipPathPrefix, name);
  if (!clip) {
    Log::Info("{}{}", MISSING_CLIP, name);
    co_return;
  }
  s_lastPlayingBgMusicName = name;
  s_lastPlayingBgInfo = st;
  PlayBackgroundMusic(clip, st);
}

void OVSound2D::PlayBackgroundMusic() {
  if (s_instance && s_instance->m_bgAudioSource) s_instance->m_bgAudioSource->Play();
}

void OVSound2D::PauseBackgroundMusic() {
  if (s_instance && s_instance->m_bgAudioSource) s_instance->m_bgAudioSource->Pause();
}

void OVSound2D::ResumeBackgroundMusic() {
  if (s_instance && s_instance->m_bgAudioSource) s_instance->m_bgAudioSource->Resume();
}

// Fades out with the values of the track's own request. Without a recorded track, for example on a
// second call in a row, it does nothing.
void OVSound2D::StopBackgroundMusic() {
  if (!s_instance || !s_instance->m_bgAudioSource || !s_lastPlayingBgInfo) return;
  // Forgetting the name allows the same track to be started again, even while it is still fading
  // out.
  s_lastPlayingBgMusicName.clear();
  SoundSource& source = *s_instance->m_bgAudioSource;
  Tween::Cancel(source);
  FadeVolume(source, 0, s_lastPlayingBgInfo->FadeOutTime, s_lastPlayingBgInfo->FadeOutCurveId)
      .Then(s_instance.Get(), [&source] { source.Stop(); });
  // Cleared last, because the fade above reads its time and curve from here.
  s_lastPlayingBgInfo.reset();
}

void OVSound2D::SetBackgroundMusicVolume(float volume) {
  if (s_instance && s_instance->m_bgAudioSource) s_instance->m_bgAudioSource->volume = volume;
}

// Quietens the music in one of two ways: by setting a lower volume and remembering the old one, or
// by a low-pass filter that leaves the volume alone. RemoveBackgroundFade undoes both.
void OVSound2D::SetBackgroundFade(bool isUseVolume, float volume, float) {
  if (!s_instance || !s_instance->m_bgAudioSource) {
    Log::Warning("SetBackgroundFade instance is null");
    return;
  }
  SoundSource& source = *s_instance->m_bgAudioSource;
  if (isUseVolume) {
    s_instance->currentVolume = source.volume;
    source.volume = volume;
    return;
  }
  LowPassFilter& filter = source.Owner().GetOrAddComponent<LowPassFilter>();
  // The cutoff glides from its present value down to 800 within 0.4 seconds, so the change is not
  // abrupt.
  Tween::Value(filter, filter.cutoff, MUFFLED_CUTOFF, MUFFLE_TIME, [&filter](float cutoff) { filter.cutoff = cutoff; });
}

void OVSound2D::RemoveBackgroundFade() {
  if (!s_instance || !s_instance->m_bgAudioSource) {
    Log::Warning("RemoveBackgroundFade instance is null");
    return;
  }
  SoundSource& source = *s_instance->m_bgAudioSource;
  // Without a remembered volume the music keeps the one it has: a muffling by filter never lowered it.
  if (s_instance->currentVolume) source.volume = *s_instance->currentVolume;
  // Removing the filter brings the full sound back at once, without a glide; if the music was
  // never muffled, there is none to remove.
  if (const Ref<LowPassFilter> filter = source.Owner().GetComponent<LowPassFilter>()) filter->Destroy();
}

}  // namespace appshell
