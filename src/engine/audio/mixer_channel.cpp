#include "engine/audio/mixer_channel.h"

#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {
namespace {

/// Long enough for a device to have ramped a cut voice down, so that it does not click.
constexpr int FADE_FRAMES = 4;
/// Decoding all the pieces at once would hold up the frame in which music starts.
constexpr int PIECES_PER_FRAME = 4;
/// OpenAL's filter is set by how much it leaves of this frequency.
constexpr float FILTER_HERTZ = 5000;
/// The sine of the angle at which OpenAL's stereo speakers stand.
constexpr float SPEAKER_SIDE = 0.5f;

}  // namespace

MixerChannel::MixerChannel(const Voice& voice) : m_reader(voice.clip.OpenReader()) {
  if (voice.position > 0) m_reader->Seek(std::llround(voice.position * m_reader->Format().sampleRate));
  alGenSources(1, &m_source);
  alGenFilters(1, &m_filter);
  alGenBuffers(PIECES, m_buffers.data());
  m_idleBuffers.assign(m_buffers.begin(), m_buffers.end());
  alFilteri(m_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  alSourcei(m_source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(m_source, AL_ROLLOFF_FACTOR, 0);
  alSourcei(m_source, AL_DIRECT_CHANNELS_SOFT, m_reader->Format().channels == 2);
}

MixerChannel::~MixerChannel() {
  alDeleteSources(1, &m_source);
  alDeleteFilters(1, &m_filter);
  alDeleteBuffers(PIECES, m_buffers.data());
}

void MixerChannel::Follow(const Voice& voice) {
  const float side = voice.pan * SPEAKER_SIDE;
  const float passed = std::min(1.0f, voice.cutoff / FILTER_HERTZ);
  alSourcef(m_source, AL_GAIN, voice.gain);
  alSourcef(m_source, AL_PITCH, voice.pitch);
  alSource3f(m_source, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
  alFilterf(m_filter, AL_LOWPASS_GAINHF, passed * passed);
  alSourcei(m_source, AL_DIRECT_FILTER, static_cast<ALint>(m_filter));
  // A loop that was switched off has its next round queued already, and must not play that out.
  m_wasLooping |= voice.isLooping;
  m_isEnding = voice.isEnding && !m_wasLooping;
  if (voice.isPaused) {
    Pause();
  } else {
    Feed(voice.isLooping);
  }
}

void MixerChannel::Pause() { alSourcePause(m_source); }

bool MixerChannel::WindDown() {
  if (m_isEnding) {
    Feed(false);
    return Query(AL_SOURCE_STATE) == AL_PLAYING;
  }
  alSourcef(m_source, AL_GAIN, 0);
  return ++m_fadedFrames <= FADE_FRAMES;
}

void MixerChannel::Feed(bool isLooping) {
  // Asked first: a source that runs dry during this call must not be restarted on pieces that it has played.
  const bool wasPlaying = Query(AL_SOURCE_STATE) == AL_PLAYING;
  for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
    alSourceUnqueueBuffers(m_source, 1, &m_idleBuffers.emplace_back());
  }
  for (int i = 0; i < PIECES_PER_FRAME && !m_idleBuffers.empty() && Fill(m_idleBuffers.back(), isLooping); ++i) {
    alSourceQueueBuffers(m_source, 1, &m_idleBuffers.back());
    m_idleBuffers.pop_back();
  }
  if (!wasPlaying && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(m_source);
}

bool MixerChannel::Fill(ALuint buffer, bool isLooping) {
  const SoundFormat format = m_reader->Format();
  std::vector<std::int16_t> samples(static_cast<size_t>(format.sampleRate / PIECES_PER_SECOND) * format.channels);
  size_t count = m_reader->Read(samples);
  if (count < samples.size() && isLooping) {
    m_reader->Seek(0);
    count += m_reader->Read(std::span(samples).subspan(count));
  }
  if (count == 0) return false;
  alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(count * sizeof samples[0]), format.sampleRate);
  return true;
}

ALint MixerChannel::Query(ALenum property) const {
  ALint value = 0;
  alGetSourcei(m_source, property, &value);
  return value;
}

}  // namespace engine
