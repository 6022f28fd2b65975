#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Node;
class SoundReader;

/// A baked sound or tune, as a small value that may be empty. Scenes name it: `clip: button`. An effect is decoded when
/// first heard and then kept; music is decoded bit by bit as it plays.
class SoundClip {
 public:
  SoundClip() = default;

  /// The effect "sounds/<name>.ogg" or the tune "music/<name>.ogg"; empty when there is neither.
  static SoundClip Find(std::string_view name);
  static SoundClip FromNode(const Node& node);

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
  /// Frees the decoded samples once whatever is playing them has finished.
  void Unload() const;

  /// For the mixer.
  std::unique_ptr<SoundReader> OpenReader() const;

 private:
  struct Data;

  Data* m_data = nullptr;
};

}  // namespace engine
