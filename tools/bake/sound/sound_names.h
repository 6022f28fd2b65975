#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bake/driver/sources.h"
#include "bake/sound/layer.h"

namespace bake {

/// The enumerations by which the game asks for its sounds, and the settings asset that gives each member the clip of
/// its name. A sound takes its number in its heading, `sound RobotTurnOn ActionSounds=29 level=-1`, and a tune on a
/// line of its own, `% BackgroundMusic=3`; so a sound is added in one place. Each enumeration counts from 0 without a
/// gap, and the tunes from 1, after `Custom`, which is none.
class SoundNames {
 public:
  /// In the packaged folder.
  static constexpr std::string_view SETTINGS_PATH = "data/Audio/DefaultAudioSettings.yaml";

  /// Takes the numbers out of the sounds' headings, which leaves what decides how they sound. Throws a SourceError on
  /// a number given twice, one left out, or one that is not a whole number.
  SoundNames(std::vector<Layer>& sounds, std::span<const Source* const> tunes);

  /// The enumerations, as C++.
  std::string Header() const;
  /// The settings asset, as YAML; empty when no sound has a number.
  std::string Settings() const;

 private:
  struct Member {
    std::string name;
    std::string file;
    int line = 0;
  };

  void Add(const std::string& enumeration, std::string_view number, Member member);
  void CheckCounts() const;

  /// By enumeration, then by number.
  std::map<std::string, std::map<int, Member>, std::less<>> m_members;
};

}  // namespace bake
