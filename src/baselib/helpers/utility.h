#pragma once

// Kept as part of the game's named set, though nothing includes this header.

#include <utility>

namespace baselib {

/// Generic helpers that belong nowhere else.
class Utility {
 public:
  template <class T>
  static void Swap(T& a, T& b) {
    std::swap(a, b);
  }
};

}  // namespace baselib
