#include "appshell/sound/ov_sound_2d.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "engine/storage/preferences.h"

namespace appshell {

namespace {

constexpr const char* MUTE_PREFERENCE = "isSound2DMute";
constexpr const char* MUTE_EFFECTS_PREFERENCE = "isSound2DMuteSoundEffect";
constexpr const char* MUTE_BACKGROUND_PREFERENCE = "isSound2DMuteBackground";

bool ReadSwitch(const char* key) { return Preferences::GetInt(key) == 1; }

void WriteSwitch(const char* key, bool isMuted) {
  Preferences::SetInt(key, isMuted ? 1 : 0);
  Preferences::Save();
}

}  // namespace

bool OVSound2D::Mute() { return ReadSwitch(MUTE_PREFERENCE); }

void OVSound2D::SetMute(bool isMuted) {
  WriteSwitch(MUTE_PREFERENCE, isMuted);
  Audio::SetVolume(isMuted ? 0 : 1);
  OnMuteCallback.Raise(isMuted);
}

bool OVSound2D::MuteSoundEffect() {
  if (!s_muteSoundEffect) s_muteSoundEffect = ReadSwitch(MUTE_EFFECTS_PREFERENCE);
  return *s_muteSoundEffect;
}

void OVSound2D::SetMuteSoundEffect(bool isMuted) {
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
  if (s_instance && s_instance->m_bgAudioSource) s_instance->m_bgAudioSource->mute = isMuted;
}

void OVSound2D::Created() {
  if (s_instance) return;
  s_instance = this;
  InitAudioListener();
  Audio::SetVolume(Mute() ? 0 : 1);
  m_bgAudioSource = Owner().AddComponent<SoundSource>();
  m_bgAudioSource->loop = true;
  m_bgAudioSource->mute = MuteBackground();
}

void OVSound2D::InitAudioListener() {
  if (!m_audioListener) m_audioListener = Owner().AddComponent<SoundListener>();
}

}  // namespace appshell
