/*
 * Reads numbers, words and single characters from the front of a text, shortening `m_rest` as it
 * goes. The readers go through AtEnd first, which drops separators, so spaces and commas count
 * alike; whatever does not fit throws from Fail.
 */
#include "bake/art/scanner.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace bake {

bool Scanner::AtEnd() {
  m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" ,\t\r\n"), m_rest.size()));
  return m_rest.empty();
}

// Looks at one character, so a lone "-" passes here and then throws in Number.
bool Scanner::AtNumber() {
  return !AtEnd() && std::string_view("0123456789+-.").find(m_rest[0]) != std::string_view::npos;
}

float Scanner::Number() {
  constexpr float LIMIT = 100000;
  if (!AtNumber()) Fail("a number");
  // from_chars takes a minus but no plus.
  if (m_rest[0] == '+') m_rest.remove_prefix(1);
  float number = 0;
  const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), number);
  // Written with a negation so that NaN is refused too.
  if (error != std::errc() || !(std::abs(number) <= LIMIT)) Fail("a number");
  m_rest.remove_prefix(end - m_rest.data());
  return number;
}

std::vector<float> Scanner::Numbers() {
  std::vector<float> numbers;
  while (AtNumber()) numbers.push_back(Number());
  return numbers;
}

char Scanner::Character() {
  if (AtEnd()) Fail("more");
  const char character = m_rest[0];
  m_rest.remove_prefix(1);
  return character;
}

void Scanner::Expect(char character) {
  if (AtEnd() || m_rest[0] != character) Fail(fmt::format("'{}'", character));
  m_rest.remove_prefix(1);
}

std::string_view Scanner::Word() {
  // A bracket ends a word, and one at the very front throws, so a successful call takes at least
  // one character and loops over words come to an end.
  const std::string_view word = AtEnd() ? m_rest : m_rest.substr(0, m_rest.find_first_of(" ,\t\r\n()"));
  if (word.empty()) Fail("a word");
  m_rest.remove_prefix(word.size());
  return word;
}

void Scanner::Fail(std::string_view expected) const {
  constexpr std::size_t SHOWN = 20;
  throw std::invalid_argument(m_rest.empty() ? fmt::format("expected {} at the end", expected)
                                             : fmt::format("expected {} at \"{}\"", expected, m_rest.substr(0, SHOWN)));
}

}  // namespace bake
