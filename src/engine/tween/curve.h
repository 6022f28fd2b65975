#pragma once

#include <optional>
#include <vector>

#include "engine/assets/node.h"
#include "engine/base/easing.h"

namespace engine {

/// A number that changes with time. It passes smoothly through its keys without overshooting them, and holds the first
/// and last value beyond them. As a field it is written in any of these ways:
///
///     0.5                                 # constant
///     OutBack                             # an easing, from 0 to 1
///     [0, 1, 0]                           # keys spread evenly from time 0 to 1: an arch
///     {0: 0, 0.2: 1, 1: [0, OutBounce]}   # keys by time; an easing says how its key is reached
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    std::optional<Ease> ease;
  };

  /// How it leaves its first key and reaches its last.
  enum class Ends {
    /// At speed, as a thrown ball does; two keys give a straight line.
    Moving,
    Resting,
    /// As if the last key were the first again.
    Looping,
  };

  /// Without keys it is 0 everywhere.
  Curve() = default;
  explicit Curve(float constant) : Curve({Key{.value = constant}}) {}
  explicit Curve(std::vector<Key> keys, Ends ends = Ends::Moving);

  static Curve FromNode(const Node& node);

  float Evaluate(float time) const;
  /// By rising time.
  const std::vector<Key>& Keys() const { return m_keys; }

 private:
  void FindSlopes(Ends ends);

  std::vector<Key> m_keys;
  std::vector<float> m_slopes;
};

}  // namespace engine
