#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// One line of a sounds file with the lines beneath it: `tone C5 G5 for=0.2`.
struct Layer {
  /// The first word.
  std::string kind;
  /// The other words that have no "=".
  std::vector<std::string> words;
  std::map<std::string, std::string, std::less<>> options;
  /// What a sound or a recipe is made of.
  std::vector<Layer> layers;
  std::string file;
  int line = 0;

  [[noreturn]] void Fail(std::string_view reason) const;

  /// Fails on an option that is in neither list.
  void AllowOptions(std::initializer_list<std::string_view> some, std::initializer_list<std::string_view> more) const;

  /// The value of an option, which must lie in the range.
  double Number(std::string_view option, double absent, double least, double most) const;
  double ParseNumber(std::string_view text, double least, double most) const;

  /// Everything that decides how it sounds, wherever it was written.
  std::string Fingerprint() const;
};

}  // namespace bake
