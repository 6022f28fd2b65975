/*
 * Opens the mixer on another thread and passes it each frame's voices once it is there; until then
 * frames go by unheard and nothing waits.
 */
#include "engine/audio/sound_device.h"

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/base/application.h"
#include "engine/base/log.h"

namespace engine {

SoundDevice::SoundDevice() : m_opening(std::async(std::launch::async, Mixer::ForSpeakers)) {
  Audio::OnFrame.Add(this, &SoundDevice::Play);
  Application::OnPauseChanged.Add(this, &SoundDevice::PauseChanged);
}

SoundDevice::~SoundDevice() = default;

void SoundDevice::Play(std::span<const Voice> voices) {
  // Taking the result leaves the future invalid, so this block runs once, even when there is no
  // device.
  if (m_opening.valid() && m_opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    m_mixer = m_opening.get();
    if (!m_mixer) Log::Info("There is no sound device; the game will be silent.");
  }
  if (m_mixer) m_mixer->Follow(voices);
}

void SoundDevice::PauseChanged(bool isPaused) {
  // No frame may follow to say so.
  if (isPaused && m_mixer) m_mixer->PauseAll();
}

}  // namespace engine
