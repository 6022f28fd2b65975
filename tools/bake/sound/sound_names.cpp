/*
 * Collects the numbers that sounds and tunes claim in the game's enumerations, checks them, and
 * writes them out as C++ and as YAML. The constructor does all the checking: Add vets one number
 * and name at a time, and CheckCounts looks for gaps once all are in, since they may come in any
 * order. Header depends on this, because it writes the members without values and their position
 * alone gives them their numbers.
 */
#include "bake/sound/sound_names.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <sstream>

#include <fmt/format.h>

namespace bake {
namespace {

/// One of the game's enumerations of sounds, and its map in the settings asset.
struct Enumeration {
  // Also the option in a sound's heading, or the word in a tune's comment, that assigns a number.
  std::string_view name;
  // The key of its map in the settings asset.
  std::string_view field;
  std::string_view comment;
  /// The member numbered 0, which plays nothing; the others count from 1.
  std::string_view none;
};

// In the order of the header and of the settings asset.
constexpr std::array ENUMERATIONS = {
    Enumeration{"BackgroundMusic", "music", "The looping tunes. `Custom` is none.", "Custom"},
    Enumeration{"UISounds", "uiSounds", "Buttons, popups and the hatchery board."},
    Enumeration{"VoiceSounds", "voices", "The creature's chirps."},
    Enumeration{"MinigameSounds", "minigames", "The jumper and the playhouse."},
    Enumeration{"ActionSounds", "popularActionSounds", "What happens on the islands and at home."},
    Enumeration{"ActivitySounds", "activities", "Watering, matching and bridge building."},
};

// Null for an unknown name. Add and CheckCounts dereference the result directly, so only names
// from ENUMERATIONS may get into m_members.
const Enumeration* FindEnumeration(std::string_view name) {
  const auto found = std::ranges::find(ENUMERATIONS, name, &Enumeration::name);
  return found == ENUMERATIONS.end() ? nullptr : &*found;
}

int FirstNumber(const Enumeration& enumeration) { return enumeration.none.empty() ? 0 : 1; }

// The names become C++ enumerators, so a digit or "_" in front is refused, as is an empty name.
bool IsIdentifier(std::string_view name) {
  return !name.empty() && std::isalpha(static_cast<unsigned char>(name[0])) &&
         std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; });
}

}  // namespace

SoundNames::SoundNames(std::vector<Layer>& sounds, std::span<const Source* const> tunes) {
  for (Layer& sound : sounds) {
    for (const Enumeration& enumeration : ENUMERATIONS) {
      // A sound may have a number in several enumerations; each is looked up and taken out in
      // turn.
      const auto number = sound.options.find(enumeration.name);
      if (number == sound.options.end()) continue;
      Add(number->first, number->second, {sound.words[0], sound.file, sound.line});
      // Erasing comes last, because Add is still reading the key and value that the iterator
      // points to.
      sound.options.erase(number);
    }
  }
  for (const Source* tune : tunes) {
    std::istringstream lines(tune->text);
    int line = 0;
    for (std::string text; std::getline(lines, text);) {
      ++line;
      std::string word;
      // Only the first word after "% " is looked at. Comments that do not start with a known
      // enumeration and "=" are passed over as ordinary remarks.
      if (!text.starts_with("% ") || !(std::istringstream(text.substr(2)) >> word)) continue;
      const size_t equals = word.find('=');
      if (equals == std::string::npos || !FindEnumeration(word.substr(0, equals))) continue;
      // A tune is named by the stem of its path, just as PlanSounds names its clip, so the
      // settings point to the right one.
      Add(word.substr(0, equals), std::string_view(word).substr(equals + 1),
          {std::filesystem::path(tune->path).stem(), tune->file, line});
    }
  }
  CheckCounts();
}

void SoundNames::Add(const std::string& enumeration, std::string_view number, Member member) {
  const int first = FirstNumber(*FindEnumeration(enumeration));
  int value = -1;
  const auto [end, error] = std::from_chars(number.begin(), number.end(), value);
  // Checking `end` refuses "3x", which would otherwise read as 3. Negative numbers parse but fall
  // below `first`, as does 0 for a tune, where `Custom` has that number.
  if (error != std::errc() || end != number.end() || value < first) {
    throw SourceError(member.file, member.line,
                      fmt::format("'{}' is not a whole number of {} from {}", number, enumeration, first));
  }
  if (!IsIdentifier(member.name)) {
    throw SourceError(member.file, member.line, fmt::format("'{}' is not a name that code can use", member.name));
  }
  // An existing entry is not overwritten; `taken` then points to the earlier member, which the
  // message names.
  const auto [taken, isNew] = m_members[enumeration].emplace(value, member);
  if (!isNew) {
    throw SourceError(member.file, member.line,
                      fmt::format("{} {} is '{}' already", enumeration, value, taken->second.name));
  }
}

void SoundNames::CheckCounts() const {
  for (const auto& [enumeration, members] : m_members) {
    int expected = FirstNumber(*FindEnumeration(enumeration));
    // The map runs in order of number. With 0, 1 and 3 taken, 3 arrives when 2 is expected, and
    // the error names 2 but points to the line that claims 3.
    for (const auto& [number, member] : members) {
      if (number != expected) {
        throw SourceError(member.file, member.line,
                          fmt::format("{} has no {}: its numbers run without a gap", enumeration, expected));
      }
      ++expected;
    }
  }
}

std::string SoundNames::Header() const {
  std::string text =
      "#pragma once\n\n// Written by the build from the headings of assets/sounds/*.sounds and the tunes of "
      "assets/music,\n// where a sound is added.\n\nnamespace core {\n";
  for (const Enumeration& enumeration : ENUMERATIONS) {
    text += fmt::format("\n/// {}\nenum class {} {{\n", enumeration.comment, enumeration.name);
    // Written first, so that it becomes 0 and the members after it count from 1.
    if (!enumeration.none.empty()) text += fmt::format("  {},\n", enumeration.none);
    const auto members = m_members.find(enumeration.name);
    if (members != m_members.end()) {
      for (const auto& [number, member] : members->second) text += fmt::format("  {},\n", member.name);
    }
    text += "};\n";
  }
  return text + "\n}  // namespace core\n";
}

std::string SoundNames::Settings() const {
  // PlanSounds takes an empty text to mean that no settings file is to be written.
  if (m_members.empty()) return "";
  std::string text = "# The clip that each of the game's sounds plays. A sound that is left out is silent.\n";
  for (const Enumeration& enumeration : ENUMERATIONS) {
    const auto members = m_members.find(enumeration.name);
    if (members == m_members.end()) {
      // The braces make an empty map; a bare key would be null in YAML.
      text += fmt::format("\n{}: {{}}\n", enumeration.field);
      continue;
    }
    text += fmt::format("\n{}:\n", enumeration.field);
    // Each member is paired with the clip of the same name.
    for (const auto& [number, member] : members->second) text += fmt::format("  {0}: {0}\n", member.name);
  }
  return text;
}

}  // namespace bake
