#pragma once

#include <string_view>
#include <vector>

namespace bake {

/// Reads the numbers and words of an attribute, skipping spaces and commas. Throws std::invalid_argument.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : m_rest(text) {}

  bool AtEnd();
  bool AtNumber();
  float Number();
  /// As many as follow.
  std::vector<float> Numbers();
  char Character();
  void Expect(char character);
  /// Up to the next space, comma or bracket.
  std::string_view Word();
  std::string_view Rest() const { return m_rest; }

 private:
  [[noreturn]] void Fail(std::string_view expected) const;

  std::string_view m_rest;
};

}  // namespace bake
