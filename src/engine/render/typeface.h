#pragma once

#include <string>
#include <string_view>

#include "engine/assets/node.h"

namespace engine {

/// The font that a text tries first, written in scenes as its file's name under "fonts/", or another name that
/// fonts/aliases.yaml gives that file. Letters that it lacks, and all of them when it is empty and tests false, come
/// from the game's own.
class Typeface {
 public:
  /// Empty when there is no such file.
  static Typeface Find(std::string_view fileName);
  static Typeface FromNode(const Node& node);

  explicit operator bool() const { return m_index != 0; }
  auto operator<=>(const Typeface&) const = default;

  /// Of its file among the assets.
  const std::string& Path() const;

 private:
  std::size_t m_index = 0;
};

}  // namespace engine
