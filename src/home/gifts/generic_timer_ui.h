#pragma once

#include "home/gifts/countdown.h"

namespace presentation {
class ProgressBar;
}

namespace home {

/// A countdown on a screen, with a bar that fills smoothly while the digits move in whole seconds.
class GenericTimerUI final : public Countdown {
 public:
  static void Describe(Fields<GenericTimerUI>& fields);

  void BeginTracking(int totalDuration, int timeLeft, Callback onCompleteCallback = {});

 private:
  void Update() override;

  Ref<presentation::ProgressBar> m_progressBar;

  float m_totalTime = 0;
  float m_timeLeftPrecise = 0;
};

}  // namespace home
