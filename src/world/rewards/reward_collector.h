#pragma once

namespace world {

/// Marks a component whose object picks up rewards by touching them: the creature, on an island or in the tutorial.
class RewardCollector {
 public:
  virtual ~RewardCollector() = default;
};

}  // namespace world
