#pragma once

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
