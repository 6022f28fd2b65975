#pragma once

#include <future>
#include <memory>
#include <span>

#include "engine/audio/voice.h"
#include "engine/base/ref.h"

namespace engine {

class Mixer;

/// Plays the game on the machine's speakers for as long as it lives. The device is opened in the background, and joins
/// in wherever the sounds have got to by then. Without one the game is silent.
class SoundDevice final : public Entity {
 public:
  SoundDevice();
  ~SoundDevice() override;

 private:
  void Play(std::span<const Voice> voices);
  void PauseChanged(bool isPaused);

  std::future<std::unique_ptr<Mixer>> m_opening;
  std::unique_ptr<Mixer> m_mixer;
};

}  // namespace engine
