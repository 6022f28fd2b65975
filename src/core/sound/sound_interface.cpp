/*
 * Carries a sound from its name to an audio source in the world. The static calls go through the
 * current instance to the clip calls, which take their source from GetSource: one per object,
 * remembered in m_sources. Music has a source of its own beneath the listener's object, and
 * CrossFade moves its volume from frame to frame. Both ways first pass EnsureListener, so there is
 * a place to play even in a scene without a listener. The settings are shared by all instances,
 * while the sources and the scene name belong to one.
 */
#include "core/sound/sound_interface.h"

#include "core/foundation/config.h"
#include "core/foundation/i_creature.h"
#include "engine/assets/data_asset.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_listener.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"

namespace core {
namespace {

using enum ActionSounds;
using enum VoiceSounds;

constexpr std::array GRASS_FOOTSTEP_SOUNDS = {CharacterFootstepGrass1, CharacterFootstepGrass2, CharacterFootstepGrass3,
                                              CharacterFootstepGrass4};
constexpr std::array WOOD_FOOTSTEP_SOUNDS = {CharacterFootstepWood1, CharacterFootstepWood2, CharacterFootstepWood3,
                                             CharacterFootstepWood4};
constexpr std::array SAND_FOOTSTEP_SOUNDS = {CharacterFootstepSand1, CharacterFootstepSand2, CharacterFootstepSand3,
                                             CharacterFootstepSand4};
constexpr std::array SNOW_FOOTSTEP_SOUNDS = {CharacterFootstepSnow1, CharacterFootstepSnow2, CharacterFootstepSnow3,
                                             CharacterFootstepSnow4};
// The two lists must stay equally long: std::array takes a single element type, so a fifth sound
// in just one of them would not compile.
constexpr std::array TUTORIAL_SURFACES = {GRASS_FOOTSTEP_SOUNDS, WOOD_FOOTSTEP_SOUNDS};
constexpr std::array EGG_TAP_SOUNDS = {IncubatorEggCrack1, IncubatorEggCrack2, IncubatorEggCrack3};
constexpr std::array BUSH_TREE_SOUNDS = {BushTreeImpact1, BushTreeImpact2, BushTreeImpact3};
constexpr std::array WUFFET_VOICE_OVERS = {WuffetHappy01, WuffetHappy02, WuffetHappy03, WuffetHappy04,
                                           WuffetHappy05, WuffetHappy06, WuffetHappy07, WuffetHappy08};

// Both bounds lie above 1, the pitch of an adult, so a baby always gets the higher pitch.
constexpr float LOWEST_BABY_PITCH = 1.05f;
constexpr float HIGHEST_BABY_PITCH = 1.2f;

}  // namespace

void SoundInterface::Describe(Fields<SoundInterface>& fields) {
  fields.Optional("islandBackground", &SoundInterface::m_islandBackground);
  fields.Optional("crossFadeDuration", &SoundInterface::m_crossFadeDuration);
}

// Unlike other singletons it lets a newcomer live: a minigame's stands in for the island's while that is switched off.
void SoundInterface::Created() {
  // The settings are static, so each new instance loads them again for all. If the asset can't be
  // loaded the tables are empty, and effects asked for by name are skipped.
  const auto settings = LoadDataAsset<SoundSettings>(SoundSettings::DEFAULT_ASSET);
  s_soundSettings = settings ? std::move(*settings) : SoundSettings();
  // This also replaces a volume set earlier through SetGlobalVolume.
  Audio::SetVolume(Config::VOLUME);
  FindListener();
}

// Done on enabling rather than on creation, so that the island's instance takes over again when it
// is switched back on after a minigame.
void SoundInterface::Enabled() { s_instance = this; }

void SoundInterface::Started() {
  // Custom starts nothing here; the music then waits for a call to PlayMusic.
  if (m_islandBackground != BackgroundMusic::Custom) PlayMusic(m_islandBackground, false);
  // PlayFootStepByIsland chooses its surface by this name, which is read once and does not follow
  // later scene changes.
  m_currentActiveScene = Scenes::Active().Name();
}

void SoundInterface::StopSoundAt(Ref<Object> location) {
  if (Instance()) Instance()->StopSound(location);
}

void SoundInterface::PlayBackground(BackgroundMusic soundBG, bool useCrossFade) {
  if (Instance()) Instance()->PlayMusic(soundBG, useCrossFade);
}

void SoundInterface::StopBackground() {
  if (Instance()) Instance()->StopBackgroundMusic();
}

void SoundInterface::SetGlobalVolume(float volume) {
  if (Instance()) Audio::SetVolume(volume);
}

void SoundInterface::PlayFootStepByIsland(float pitch, Ref<Object> source) {
  if (!Instance()) return;
  // A scene that is not named below has no footsteps.
  const std::string& scene = Instance()->m_currentActiveScene;
  Random& random = Random::Game();
  if (scene == "Tutorial") {
    // The surface is drawn first and then one of its four sounds. The step plays at the creature,
    // whatever source was given.
    PlaySoundSafe(random.Pick(random.Pick(TUTORIAL_SURFACES)), ICreature::Transform(), pitch);
  } else if (scene == "Home" || scene == "Jungle" || scene == "Fairytale") {
    PlaySoundSafe(random.Pick(GRASS_FOOTSTEP_SOUNDS), source, pitch);
  } else if (scene == "Desert") {
    PlaySoundSafe(random.Pick(SAND_FOOTSTEP_SOUNDS), source, pitch);
  } else if (scene == "Ice") {
    // On snow the pitch of the fast run is replaced by 1; other pitches pass unchanged.
    PlaySoundSafe(random.Pick(SNOW_FOOTSTEP_SOUNDS), source, pitch == Config::WUFFET_RUNFAST_AUDIO_PITCH ? 1 : pitch);
  }
}

void SoundInterface::PlayRandomWuffetVoice(Ref<Object> source, bool isBaby) {
  if (!Instance()) return;
  const VoiceSounds voice = Random::Game().Pick(WUFFET_VOICE_OVERS);
  PlaySoundInterrupt(voice, source, isBaby ? Random::Game().Range(LOWEST_BABY_PITCH, HIGHEST_BABY_PITCH) : 1);
}

// Each tap cuts off the one before, so quick taps are all heard from their start. The bush sounds
// below let the running one finish instead.
void SoundInterface::PlayRandomEggTapSound(Ref<Object> source) {
  if (Instance()) PlaySoundInterrupt(Random::Game().Pick(EGG_TAP_SOUNDS), source);
}

void SoundInterface::PlayRandomBushTreeSound(Ref<Object> source) {
  if (Instance()) PlaySoundSafe(Random::Game().Pick(BUSH_TREE_SOUNDS), source);
}

void SoundInterface::PlaySoundClipOneShot(SoundClip clip, Ref<Object> location, float pitch) {
  SoundSource& source = GetSource(location);
  source.pitch = pitch;
  source.PlayOver(clip);
}

void SoundInterface::PlaySoundClipInterrupt(SoundClip clip, Ref<Object> location, float pitch, bool loop) {
  SoundSource& source = GetSource(location);
  source.Stop();
  source.pitch = pitch;
  source.loop = loop;
  source.SetClip(clip);
  source.Play();
}

void SoundInterface::PlaySoundClipSafe(SoundClip clip, Ref<Object> location, float pitch, bool loop) {
  // A looping sound keeps its place busy, so further safe calls are dropped until StopSound or an
  // interrupting sound ends it.
  if (!GetSource(location).IsPlaying()) PlaySoundClipInterrupt(clip, location, pitch, loop);
}

void SoundInterface::StopSound(Ref<Object> location) { GetSource(location).Stop(); }

SoundSource& SoundInterface::GetSource(Ref<Object> location) {
  EnsureListener();
  // This relies on EnsureListener having just set m_globalLocation.
  if (!location) location = m_globalLocation;
  Ref<SoundSource>& source = m_sources[location];
  // Runs while the map has no source for this object. Later calls leave the settings alone, so a
  // distance set by OverrideMaxDistanceForSource also holds for the sounds that follow.
  if (!source) {
    source = location->GetOrAddComponent<SoundSource>();
    source->playOnEnable = false;
    source->spatialBlend = Config::SOUND_SPATIAL_BLEND;
    source->maxDistance = Config::MAX_SOUND_ATTENUATION_DIST;
  }
  return *source;
}

void SoundInterface::OverrideMaxDistanceForSource(Ref<Object> location, float newMaxDistance) {
  GetSource(location).maxDistance = newMaxDistance;
}

void SoundInterface::OverrideVolumeForSource(Ref<Object> location, float newVolume) {
  GetSource(location).volume = newVolume;
}

void SoundInterface::PlayMusic(BackgroundMusic backgroundMusicTrack, bool useCrossFade) {
  EnsureListener();
  if (!m_backgroundAudioSource) {
    m_backgroundAudioSource =
        Object::Create("BackgroundSoundtrackObject", m_globalLocation).AddComponent<SoundSource>();
    // Nothing else brings an island's music back after a minigame.
    m_backgroundAudioSource->playOnEnable = true;
  }
  m_backgroundAudioSource->loop = true;

  const SoundClip clip = s_soundSettings.ClipOf(backgroundMusicTrack);
  // Without a clip the music that is already playing goes on.
  if (!clip) {
    Log::Error("{} sound is not assigned to the current sound settings!", EnumName(backgroundMusicTrack));
  } else if (useCrossFade) {
    // Two fades at once would both write the volume in each frame, so the running one has to end
    // first.
    m_crossFade.Stop();
    m_crossFade = StartRoutine(CrossFade(clip));
  } else {
    m_backgroundAudioSource->SetClip(clip);
    m_backgroundAudioSource->Play();
  }
}

void SoundInterface::StopBackgroundMusic() {
  if (m_backgroundAudioSource) m_backgroundAudioSource->Stop();
}

// Fades out over one m_crossFadeDuration, swaps the clip at silence and fades in over another.
// With 0.5 s and frames of 0.125 s the volume goes 0.75, 0.5, 0.25, 0 and then 0.25, 0.5, 0.75, 1.
// A duration of 0 skips both loops, so the clip changes at once and nothing is divided by 0.
Routine SoundInterface::CrossFade(SoundClip clip) {
  const Ref<SoundSource> music = m_backgroundAudioSource;
  // The tolerance ends a loop whose summed frame times fall a hair short of the duration, instead
  // of spending one more frame on it.
  const float end = m_crossFadeDuration - Time::TOLERANCE;
  // Music that is already silent skips the fade-out.
  for (float time = 0; time < end && music->volume > 0;) {
    time += Time::Delta();
    music->volume = Clamp01(1 - time / m_crossFadeDuration);
    co_await NextFrame();
  }
  music->volume = 0;
  music->SetClip(clip);
  music->Play();
  for (float time = 0; time < end;) {
    time += Time::Delta();
    music->volume = Clamp01(time / m_crossFadeDuration);
    co_await NextFrame();
  }
  // The loop may stop just short of the full duration, so the final volume is set exactly.
  music->volume = 1;
}

void SoundInterface::FindListener() {
  // Its own scene's comes first: another scene's may be about to go, and would take this scene's sounds with it.
  const std::vector<Ref<SoundListener>> listeners = Scenes::FindComponents<SoundListener>();
  const auto own = std::ranges::find(listeners, Owner().GetScene(),
                                     [](Ref<SoundListener> listener) { return listener->Owner().GetScene(); });
  // When no listener is found m_globalLocation stays as it was, and EnsureListener adds one later.
  if (!listeners.empty()) m_globalLocation = (own == listeners.end() ? listeners[0] : *own)->Owner();
}

void SoundInterface::EnsureListener() {
  if (!m_globalLocation) FindListener();
  if (m_globalLocation) return;
  // The creature becomes the listener if there is one, otherwise the object that holds this
  // interface.
  m_globalLocation = ICreature::Current() ? ICreature::Transform() : Owner();
  m_globalLocation->GetOrAddComponent<SoundListener>();
}

}  // namespace core
