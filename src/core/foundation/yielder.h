#pragma once

#include "core/common.h"

namespace core {

/// The waits of the game's routines: `co_await Yielder::Wait(0.5f)`.
class Yielder {
 public:
  static constexpr engine::Wait Wait(float seconds) { return Seconds(seconds); }

  static constexpr engine::Wait EndOfFrame = engine::EndOfFrame();
};

}  // namespace core
