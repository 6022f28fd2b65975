#pragma once

#include <optional>

#include "appshell/common.h"

namespace engine {
class SoundListener;
class SoundSource;
}  // namespace engine

namespace appshell {

/// The app shell's sound manager, on the receiver object, and the three mute switches that outlast the run.
class OVSound2D final : public Component {
 public:
  static inline Event<bool> OnMuteCallback;

  /// The switches work with or without a manager, and are saved at once.
  static bool Mute();
  static void SetMute(bool isMuted);
  static bool MuteSoundEffect();
  static void SetMuteSoundEffect(bool isMuted);
  static bool MuteBackground();
  static void SetMuteBackground(bool isMuted);

 private:
  void Created() override;

  void InitAudioListener();

  static inline Ref<OVSound2D> s_instance;
  static inline std::optional<bool> s_muteSoundEffect;
  static inline std::optional<bool> s_muteBackground;

  Ref<SoundListener> m_audioListener;
  Ref<SoundSource> m_bgAudioSource;
};

}  // namespace appshell
