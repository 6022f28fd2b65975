/*
 * Plays a video in step with the game's updates. Play only marks a start as due; the next Update
 * opens the file, and Begin shows the first picture and starts the sound. Later updates advance
 * the clock, show the latest picture due and end in Finish. One picture is always decoded ahead
 * while m_hasNext holds, and Stop returns to the idle state but keeps the texture, so the last
 * picture stays visible.
 */
#include "engine/video/video_player.h"

#include "engine/audio/sound_reader.h"
#include "engine/audio/sound_source.h"
#include "engine/storage/folders.h"
#include "engine/ui/texture_image.h"
#include "engine/video/video_module.h"

namespace engine {

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
  fields.Optional("path", &VideoPlayer::path);
  fields.Optional("playOnEnable", &VideoPlayer::playOnEnable);
  fields.Optional("mute", &VideoPlayer::mute);
  fields.Action("Play", &VideoPlayer::Play);
  fields.Action("Stop", &VideoPlayer::Stop);
}

std::int64_t VideoPlayer::DurationMs() const { return std::llround(m_duration * 1000); }

void VideoPlayer::Enabled() {
  if (playOnEnable) Play();
}

void VideoPlayer::Disabled() { Stop(); }

void VideoPlayer::Play() {
  Stop();
  m_duration = 0;
  // Set after Stop, which clears it.
  m_isStartDue = true;
}

void VideoPlayer::Stop() {
  m_isStartDue = false;
  m_decoder.reset();
  m_hasNext = false;
  m_clock = 0;
  if (const Ref<SoundSource> sound = GetComponent<SoundSource>()) sound->Stop();
}

VideoPlayer::Opening VideoPlayer::Open() const {
  const std::filesystem::path file = Folders::Persistent() / path;
  Opening opened;
  std::error_code error;
  // With an error code this returns false instead of throwing; a folder counts as missing too.
  if (!std::filesystem::is_regular_file(file, error)) {
    opened.error = VideoError::Missing;
    return opened;
  }
  std::string why;
  opened.decoder = VideoModule::Open(file, opened.first, why);
  if (!opened.decoder) {
    opened.error = VideoModule::IsLoaded() ? VideoError::Undecodable : VideoError::Unavailable;
    Log::Warning("The video {} does not play: {}", path, why);
    return opened;
  }
  opened.sound = opened.decoder->TakeSound();
  return opened;
}

void VideoPlayer::Update() {
  if (const Ref<SoundSource> sound = GetComponent<SoundSource>()) sound->mute = mute;
  // Cleared before anything is raised, so an OnError handler may call Play and have its start
  // honoured in the next update.
  if (std::exchange(m_isStartDue, false)) {
    Opening opened = Open();
    if (opened.error) return OnError.Raise(*opened.error);
    return Begin(std::move(opened));
  }
  if (!m_decoder) return;

  m_clock += Time::STEP;
  // Pictures that came due together are all decoded, and the last is shown.
  bool isDue = false;
  while (m_hasNext && m_next.time <= m_clock + Time::TOLERANCE) {
    isDue = true;
    // Swapping hands the old buffer to the decoder for the next picture, without copying pixels.
    std::swap(m_shown, m_next);
    m_hasNext = m_decoder->Next(m_next);
  }
  if (isDue) Show(m_shown);
  // The last picture stays until the full length is over: shown at 2.0 s in a video of 2.5 s, it
  // remains for another half second.
  if (!m_hasNext && m_clock >= m_duration - Time::TOLERANCE) Finish();
}

void VideoPlayer::Begin(Opening opened) {
  // Must come first, as Show asks m_decoder for the size.
  m_decoder = std::move(opened.decoder);
  m_clock = 0;
  Show(opened.first);
  m_hasNext = m_decoder->Next(m_next);
  // A file that does not say how long it is lasts until its last picture has had a frame.
  m_duration = m_decoder->Duration();
  // The length test in Update then passes from the first clock step, and running out of pictures
  // alone decides the end.
  if (m_duration <= 0) m_duration = Time::STEP;

  if (!opened.sound.empty()) {
    SoundSource& sound = *GetComponent<SoundSource>();
    // A frame is one left and one right value: 88200 values make 44100 frames, or one second.
    const auto frames = static_cast<std::int64_t>(opened.sound.size() / VideoDecoder::SOUND_CHANNELS);
    sound.SetClip(SoundClip::FromSamples(
        "video", {.channels = VideoDecoder::SOUND_CHANNELS, .sampleRate = VideoDecoder::SOUND_RATE, .frames = frames},
        std::move(opened.sound)));
    sound.bypassesGlobalVolume = true;
    sound.loop = false;
    sound.mute = mute;
    sound.Play();
  }
}

void VideoPlayer::Show(const VideoPicture& picture) {
  // The texture is kept while the size stays the same, even across videos, so those who hold it
  // see the new pictures.
  if (!m_texture || m_texture->Width() != m_decoder->Width() || m_texture->Height() != m_decoder->Height()) {
    m_texture = std::make_shared<VideoTexture>(m_decoder->Width(), m_decoder->Height());
  }
  m_texture->name = path;
  m_texture->SetPicture(picture.bytes);
  if (const Ref<TextureImage> image = GetComponent<TextureImage>()) image->texture = m_texture;
}

void VideoPlayer::Finish() {
  // Stops before raising, so that a handler can call Play again without this Stop undoing it.
  Stop();
  OnFinished.Raise();
}

}  // namespace engine
