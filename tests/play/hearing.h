#pragma once

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"

namespace playtest {

/// What the player hears while it lives, frame by frame: a sound that starts but is too far off, or is cut at once,
/// goes unheard though its start is logged.
class Ears {
 public:
  Ears()
      : m_subscription(engine::Audio::OnFrame.Add([this](std::span<const engine::Voice> voices) {
          for (const engine::Voice& voice : voices) {
            if (voice.isPaused) continue;
            float& loudest = m_loudest[std::string(voice.clip.Name())];
            loudest = std::max(loudest, voice.gain);
          }
        })) {}
  ~Ears() { engine::Audio::OnFrame.Remove(m_subscription); }
  Ears(const Ears&) = delete;
  Ears& operator=(const Ears&) = delete;

  /// The loudest the clip was heard, from 0 (not at all) to 1 (at full volume).
  float Loudest(std::string_view clip) const {
    const auto found = m_loudest.find(std::string(clip));
    return found == m_loudest.end() ? 0 : found->second;
  }

 private:
  engine::Subscription m_subscription;
  std::map<std::string, float> m_loudest;
};

}  // namespace playtest
