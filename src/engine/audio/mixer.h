#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include <AL/alc.h>

#include "engine/audio/mixer_channel.h"

namespace engine {

/// An OpenAL device that follows the game's voices. Private to this module.
class Mixer {
 public:
  /// Null when there is no such device. Any thread may open one; the main thread uses it.
  static std::unique_ptr<Mixer> ForSpeakers();
  static std::unique_ptr<Mixer> ForMemory(int sampleRate);

  Mixer(ALCdevice* device, ALCcontext* context) : m_device(device), m_context(context) {}
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  /// Starts the voices that are new, adjusts the others, and lets go of those that are no longer listed.
  void Follow(std::span<const Voice> voices);
  /// Until the next Follow.
  void PauseAll();
  /// Mixes the next stereo samples of a mixer made for memory.
  void Render(std::span<std::int16_t> samples);

 private:
  ALCdevice* m_device;
  ALCcontext* m_context;
  /// By voice.
  std::map<int, MixerChannel> m_channels;
};

}  // namespace engine
