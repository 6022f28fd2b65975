/*
 * Registers the sound components and adds Audio::Step to the loop's Present phase, where sources
 * are reported and advanced.
 */
#include "engine/audio/install.h"

#include "engine/audio/audio.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "engine/base/loop.h"

namespace engine {

void InstallAudio() {
  RegisterComponents<SoundSource, SoundListener, LowPassFilter>();
  Loop::Add(Phase::Present, Audio::Step);
}

}  // namespace engine
