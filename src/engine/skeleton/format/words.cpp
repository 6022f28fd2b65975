/*
 * Splits the text of rig nodes into words and numbers, and expands names that stand for a left and
 * right pair.
 */
#include "engine/skeleton/format/words.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine {

// The words are views into the text, which must outlive this object, as must the node.
Words::Words(std::string_view text, const Node& node) : m_node(node) {
  while (!text.empty()) {
    const std::size_t length = std::min(text.find(' '), text.size());
    if (length > 0) m_words.push_back(text.substr(0, length));
    text.remove_prefix(std::min(length + 1, text.size()));
  }
}

std::string_view Words::Take() {
  if (IsDone()) m_node.Fail("a value is missing");
  return m_words[m_next++];
}

bool Words::TakeIf(std::string_view word) {
  if (Peek() != word) return false;
  ++m_next;
  return true;
}

void Words::ExpectDone() const {
  if (!IsDone()) m_node.Fail(fmt::format("unexpected '{}'", Peek()));
}

float Words::ToNumber(std::string_view word, const Node& node) {
  float number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // The whole word must be used up, so "3s" is refused, as are "inf" and "nan".
  if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
    node.Fail(fmt::format("'{}' is not a number", word));
  }
  return number;
}

std::span<const Node> OneOrMany(const Node* node) {
  if (!node || node->IsNull()) return {};
  return node->IsList() ? std::span<const Node>(node->Items()) : std::span<const Node>(node, 1);
}

std::vector<Sided> SidesOf(std::string_view name) {
  if (!name.ends_with("_lr")) return {{std::string(name)}};
  // Dropping the r leaves "ear_l" of "ear_lr"; the left comes first, which NameOn relies on.
  name.remove_suffix(1);
  return {{std::string(name)}, {OtherSide(name), true}};
}

std::string OtherSide(std::string_view name) {
  std::string other(name);
  for (std::size_t i = 1; i < other.size(); ++i) {
    // Only a lone letter after an underscore is a side: "ear_l" changes, "ear_low" and "l_ear" do
    // not.
    const bool standsAlone = other[i - 1] == '_' && (i + 1 == other.size() || other[i + 1] == '_');
    if (standsAlone && (other[i] == 'l' || other[i] == 'r')) other[i] = other[i] == 'l' ? 'r' : 'l';
  }
  return other;
}

}  // namespace engine
