/*
 * Keeps the list of sound sources that have playbacks and steps them once per call. Step drops the
 * finished or vanished sources, reports the current voices to OnFrame, then advances time and
 * announces the clips that began. In the background the voices are still reported, marked as
 * paused, but time stands still.
 */
#include "engine/audio/audio.h"

#include "engine/audio/sound_source.h"
#include "engine/base/application.h"

namespace engine {
namespace {

/// Only sources with something to play cost anything.
std::vector<Ref<SoundSource>> busySources;

}  // namespace

void Audio::SetVolume(float volume) { s_volume = Clamp01(volume); }

void Audio::Track(SoundSource& source) {
  if (std::ranges::count(busySources, Ref(source)) == 0) busySources.emplace_back(source);
}

void Audio::Step() {
  std::erase_if(busySources, [](Ref<SoundSource> source) { return !source || source->m_playbacks.empty(); });
  const bool isInBackground = Application::IsPaused();
  if (!OnFrame.IsEmpty()) {
    std::vector<Voice> voices;
    for (const Ref<SoundSource>& source : busySources) source->AddVoices(voices);
    for (Voice& voice : voices) voice.isPaused |= isInBackground;
    OnFrame.Raise(voices);
  }
  if (isInBackground) return;

  // Collected first and raised after the loop, because a listener that starts a sound could reach
  // Track, which may grow busySources and break a running iteration.
  std::vector<SoundClip> started;
  for (const Ref<SoundSource>& source : busySources) source->Advance(started);
  for (const SoundClip& clip : started) OnStarted.Raise(clip);
}

}  // namespace engine
