#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;
class SoundReader;
struct SoundFormat;

/// A baked sound or tune, as a small value that may be empty. Scenes name it: `clip: button`. An effect is decoded when
/// first heard and then kept; music is decoded bit by bit as it plays.
class SoundClip {
 public:
  SoundClip() = default;

  /// The effect "sounds/<name>.ogg" or the tune "music/<name>.ogg"; empty when there is neither.
  static SoundClip Find(std::string_view name);
  static SoundClip FromNode(const Node& node);
  /// Samples made at run time, such as a video's sound, held for as long as a copy of the clip or a voice uses them.
  static SoundClip FromSamples(std::string name, SoundFormat format, std::vector<std::int16_t> samples);

  explicit operator bool() const { return m_data != nullptr; }
  bool operator==(const SoundClip&) const = default;

  /// Empty for no clip.
  std::string_view Name() const;
  /// In seconds, read without decoding; 0 for no clip. Throws a LoadError when the file is not a sound.
  double Length() const;

  /// Whether Load has been called since the last Unload. Playing needs neither, and changes neither.
  bool IsLoaded() const;
  /// Decodes an effect ahead of its first use.
  void Load() const;
  /// Frees the decoded samples once whatever is playing them has finished; made samples stay.
  void Unload() const;

  /// For the mixer.
  std::unique_ptr<SoundReader> OpenReader() const;

 private:
  struct Data;

  std::shared_ptr<Data> m_data;
};

}  // namespace engine
