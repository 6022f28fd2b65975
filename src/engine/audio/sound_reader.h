#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// The shape of a clip's samples. A frame is one sample for each channel.
struct SoundFormat {
  int channels = 0;
  int sampleRate = 0;
  std::int64_t frames = 0;
};

/// A place in a clip from which to take its samples.
class SoundReader {
 public:
  virtual ~SoundReader() = default;

  /// Decodes the asset as it is read. Throws a LoadError when it is not a sound of one or two channels.
  static std::unique_ptr<SoundReader> OpenAsset(const std::string& path);

  virtual SoundFormat Format() const = 0;
  virtual void Seek(std::int64_t frame) = 0;
  /// Returns how many samples it wrote, which is fewer than fit only at the end.
  virtual size_t Read(std::span<std::int16_t> samples) = 0;
};

}  // namespace engine
