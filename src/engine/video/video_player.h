#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/video/video_decoder.h"
#include "engine/video/video_texture.h"

namespace engine {

class TextureImage;

/// Why a video does not play.
enum class VideoError {
  /// There is no such file.
  Missing,
  /// The file holds no video that can be decoded.
  Undecodable,
  /// The video module, or a library that it needs, is not installed.
  Unavailable,
};

/// Plays a video file: its pictures go to a texture, which a TextureImage on its object shows, and its sound to the
/// SoundSource beside it, at a volume of its own that the game's overall volume does not reach. The file is opened in
/// an update, so that a run repeats frame for frame; from then on each frame shows the picture due at the video's
/// clock, which runs in frames of 1/60 s. It stops when its object is switched off.
///
///     VideoPlayer: {path: videos/offer.mp4, playOnEnable: true}
class VideoPlayer final : public Component {
 public:
  using Companion = SoundSource;
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<VideoPlayer>& fields);

  /// Relative to the data folder (Folders::Persistent). It is read when the file opens, in the first update after Play.
  std::string path;
  /// Plays whenever the player becomes enabled. As the file opens in an update, whatever sets the path in the same
  /// frame, start steps included, is in time.
  bool playOnEnable = false;
  bool mute = false;

  /// When the last picture has had its time; the player has stopped by then.
  Event<> OnFinished;
  /// When the file turns out not to play: in the update that opens it, and so after the start steps of the frame in
  /// which the player was enabled, which may hide what its handler shows.
  Event<VideoError> OnError;

  /// Plays from the start, opening the file anew in the next update.
  void Play();
  void Stop();
  /// From the call to Play until it finishes, fails or stops.
  bool IsPlaying() const { return m_isStartDue || m_decoder; }
  /// 0 until the file has been opened.
  std::int64_t DurationMs() const;
  /// Seconds into the video.
  double Clock() const { return m_clock; }
  /// The latest picture; null until the first is decoded.
  std::shared_ptr<Texture> Pictures() const { return m_texture; }

  void Enabled() override;
  void Disabled() override;
  void Update() override;

 private:
  /// A file read up to its first picture.
  struct Opening {
    std::unique_ptr<VideoDecoder> decoder;
    VideoPicture first;
    std::vector<std::int16_t> sound;
    std::optional<VideoError> error;
  };

  Opening Open() const;
  void Begin(Opening opened);
  void Show(const VideoPicture& picture);
  void Finish();

  bool m_isStartDue = false;
  std::unique_ptr<VideoDecoder> m_decoder;
  /// Decoded ahead: the next to show once the clock reaches it.
  VideoPicture m_next;
  VideoPicture m_shown;
  bool m_hasNext = false;
  double m_clock = 0;
  double m_duration = 0;
  std::shared_ptr<VideoTexture> m_texture;
};

}  // namespace engine
