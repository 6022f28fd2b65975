#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/voice.h"
#include "engine/base/ref.h"

namespace engine {

class Mixer;

/// Records what the player hears in every frame stepped while it lives, sounds that began earlier included. It needs
/// no sound device, and goes as fast as the frames do.
class SoundRecorder final : public Entity {
 public:
  static constexpr int SAMPLE_RATE = 44100;
  static constexpr int CHANNELS = 2;

  SoundRecorder();
  ~SoundRecorder() override;

  /// Left and right in turn.
  const std::vector<std::int16_t>& Samples() const { return m_samples; }
  /// Throws when the file cannot be written.
  void SaveWav(const std::filesystem::path& file) const;

 private:
  void Record(std::span<const Voice> voices);

  std::unique_ptr<Mixer> m_mixer;
  std::vector<std::int16_t> m_samples;
};

}  // namespace engine
