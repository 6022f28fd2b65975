#pragma once

#include <utility>
#include <vector>

#include "core/common.h"
#include "engine/base/random.h"

namespace core {

/// What the game needs of lists beyond the standard library.
class ListExtensions {
 public:
  /// Unlike std::shuffle, it gives the same order for a run's seed with every standard library.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
      std::swap(list[Generator().Range(0, count)], list[count - 1]);
    }
  }

 private:
  static Random& Generator() {
    static Random random = Random::ForRun("shuffle");
    return random;
  }
};

}  // namespace core
