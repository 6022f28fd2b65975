#pragma once

#include "home/gifts/countdown.h"

namespace home {

/// A countdown that floats in the world.
class GenericTimer final : public Countdown {
 public:
  static void Describe(Fields<GenericTimer>& fields) { fields.Base<Countdown>(); }

  void BeginTracking(int duration, Callback onCompleteCallback) { Begin(duration, std::move(onCompleteCallback)); }
  /// The text catches up, and an emptied timer completes, when the next second passes.
  void ReduceTimer(int seconds) { m_timeLeft = std::max(m_timeLeft - seconds, 0); }
};

}  // namespace home
