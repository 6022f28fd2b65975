#pragma once

#include <vector>

#include "engine/assets/node.h"
#include "engine/base/math.h"

namespace engine {

/// A colour that blends from key to key, and holds the first and last beyond them. As a field it is one colour, a list
/// spread evenly from time 0 to 1, or a map by time: `{0: "#ffd23f", 0.7: "#ff9ec4", 1: "#ff9ec400"}`.
class Gradient {
 public:
  struct Key {
    float time = 0;
    Color color;
  };

  /// Without keys it is white everywhere.
  Gradient() = default;
  explicit Gradient(std::vector<Key> keys);

  static Gradient FromNode(const Node& node);

  Color Evaluate(float time) const;

 private:
  std::vector<Key> m_keys;
};

}  // namespace engine
