#pragma once

#include <string_view>

#include "core/common.h"

namespace core {

/// The steps of a child's first run pass through here. Nothing is recorded or sent; tests listen to follow the
/// progress.
class TutorialFunnel {
 public:
  static inline Event<std::string_view> OnTracked;

  static void Track(std::string_view step) { OnTracked.Raise(step); }
};

}  // namespace core
