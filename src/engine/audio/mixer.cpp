/*
 * Plays the game's voices through OpenAL, on the speakers or into memory through a loopback
 * device. Follow matches one channel to each voice id. The methods that touch channels first make
 * this mixer's context current, as OpenAL calls act on the current one.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {
namespace {

std::unique_ptr<Mixer> MakeMixer(ALCdevice* device, const ALCint* attributes) {
  // Takes over the device: the Mixer closes it later, or it is closed here when no context can be
  // made.
  if (!device) return nullptr;
  if (ALCcontext* context = alcCreateContext(device, attributes)) return std::make_unique<Mixer>(device, context);
  alcCloseDevice(device);
  return nullptr;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::ForSpeakers() {
  // Head-related filtering would colour the sound, and the game only pans.
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  return MakeMixer(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<Mixer> Mixer::ForMemory(int sampleRate) {
  const ALCint attributes[] = {
      ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, 0};
  return MakeMixer(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

Mixer::~Mixer() {
  alcMakeContextCurrent(m_context);
  // Channels go while their context is still current, and the context is released before it is
  // destroyed.
  m_channels.clear();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(m_context);
  alcCloseDevice(m_device);
}

void Mixer::Follow(std::span<const Voice> voices) {
  alcMakeContextCurrent(m_context);
  for (auto entry = m_channels.begin(); entry != m_channels.end();) {
    const bool isListed = std::ranges::find(voices, entry->first, &Voice::id) != voices.end();
    // WindDown is asked only of channels whose voice is gone; the channel stays for as long as it
    // returns true.
    entry = isListed || entry->second.WindDown() ? std::next(entry) : m_channels.erase(entry);
  }
  // try_emplace leaves an existing channel alone, so new and old ones both end in Follow.
  for (const Voice& voice : voices) m_channels.try_emplace(voice.id, voice).first->second.Follow(voice);
}

void Mixer::PauseAll() {
  alcMakeContextCurrent(m_context);
  for (auto& [id, channel] : m_channels) channel.Pause();
}

void Mixer::Render(std::span<std::int16_t> samples) {
  // OpenAL counts frames of two samples here: a span of 2048 samples holds 1024.
  alcRenderSamplesSOFT(m_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace engine
