#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/node.h"

namespace engine {

/// The space-separated words of a key or value in a rig's file, taken one by one. Faults are reported at the node.
class Words {
 public:
  Words(std::string_view text, const Node& node);

  bool IsDone() const { return m_next == m_words.size(); }
  /// Empty after the last.
  std::string_view Peek() const { return IsDone() ? std::string_view() : m_words[m_next]; }
  std::string_view Take();
  float TakeNumber() { return ToNumber(Take(), m_node); }
  /// Takes the next word only if it is this one.
  bool TakeIf(std::string_view word);
  void ExpectDone() const;
  const Node& Where() const { return m_node; }

  static float ToNumber(std::string_view word, const Node& node);

 private:
  const Node& m_node;
  std::vector<std::string_view> m_words;
  std::size_t m_next = 0;
};

/// The items of a list, or a lone value as a list of one.
std::span<const Node> OneOrMany(const Node* node);

/// One of the names that a name in a rig's file stands for.
struct Sided {
  std::string name;
  /// The right one of a pair, which mirrors what was written.
  bool isMirrored = false;
};

/// "ear_lr" gives "ear_l" and "ear_r"; any other name gives itself.
std::vector<Sided> SidesOf(std::string_view name);
/// "ear_l" for "ear_r" and "eye_r_shut" for "eye_l_shut"; the name itself when it has no side.
std::string OtherSide(std::string_view name);

}  // namespace engine
