#pragma once

#include <span>

#include "engine/audio/voice.h"
#include "engine/base/event.h"

namespace engine {

class SoundSource;

/// What all sound sources share. The game only keeps time for its sounds; they are heard through a SoundDevice or a
/// SoundRecorder, if the host has made one.
class Audio {
 public:
  /// The one volume over everything, from 0 to 1.
  static float Volume() { return s_volume; }
  static void SetVolume(float volume);

  /// For each clip that begins, late in that frame.
  static inline Event<SoundClip> OnStarted;
  /// Once a frame, with everything that sounds in it.
  static inline Event<std::span<const Voice>> OnFrame;

 private:
  friend class SoundSource;
  friend void InstallAudio();

  static void Track(SoundSource& source);
  static void Step();

  static inline float s_volume = 1;
};

}  // namespace engine
