/*
 * Runs each frame's voices through a mixer of its own that renders to memory, and appends the
 * result to one growing buffer that can be saved at any time.
 */
#include "engine/audio/sound_recorder.h"

#include <fmt/format.h>
#include <sndfile.hh>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/base/time.h"

namespace engine {

SoundRecorder::SoundRecorder() : m_mixer(Mixer::ForMemory(SAMPLE_RATE)) {
  if (!m_mixer) throw std::runtime_error("OpenAL has no loopback device to record with");
  Audio::OnFrame.Add(this, &SoundRecorder::Record);
}

SoundRecorder::~SoundRecorder() = default;

void SoundRecorder::Record(std::span<const Voice> voices) {
  // At 60 frames a second this would be 1470 samples, 735 for each channel.
  constexpr size_t SAMPLES_PER_FRAME = CHANNELS * SAMPLE_RATE / Time::FRAMES_PER_SECOND;
  m_mixer->Follow(voices);
  m_samples.resize(m_samples.size() + SAMPLES_PER_FRAME);
  // The span is taken after the resize, which may have moved the samples.
  m_mixer->Render(std::span(m_samples).last(SAMPLES_PER_FRAME));
}

void SoundRecorder::SaveWav(const std::filesystem::path& file) const {
  SndfileHandle wav(file.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, CHANNELS, SAMPLE_RATE);
  // A short count is a failure too, as on a full disk.
  if (wav.error() || wav.write(m_samples.data(), std::ssize(m_samples)) != std::ssize(m_samples)) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), wav.strError()));
  }
}

}  // namespace engine
