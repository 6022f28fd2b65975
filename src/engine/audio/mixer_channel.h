#pragma once

#include <array>
#include <memory>
#include <vector>

#include <AL/al.h>

#include "engine/audio/sound_reader.h"
#include "engine/audio/voice.h"

namespace engine {

/// One voice on an OpenAL source, fed a piece at a time. Its mixer's context must be current in every call.
class MixerChannel {
 public:
  explicit MixerChannel(const Voice& voice);
  MixerChannel(const MixerChannel&) = delete;
  MixerChannel& operator=(const MixerChannel&) = delete;
  ~MixerChannel();

  void Follow(const Voice& voice);
  void Pause();
  /// A frame after the voice has gone: one that ended plays out, one that was cut fades. False once it is silent.
  bool WindDown();

 private:
  /// Two seconds in all, which carries music over the load of a scene.
  static constexpr size_t PIECES = 16;
  static constexpr int PIECES_PER_SECOND = 8;

  void Feed(bool isLooping);
  bool Fill(ALuint buffer, bool isLooping);
  ALint Query(ALenum property) const;

  std::unique_ptr<SoundReader> m_reader;
  ALuint m_source = 0;
  ALuint m_filter = 0;
  std::array<ALuint, PIECES> m_buffers{};
  std::vector<ALuint> m_idleBuffers;
  bool m_wasLooping = false;
  bool m_isEnding = false;
  int m_fadedFrames = 0;
};

}  // namespace engine
