#pragma once

// Kept as part of the game's named set, though nothing includes this header.

#include <string>

namespace home {

/// An egg in a queue, with a timer of its own on the device's clock.
struct HatcheryEggData {
  HatcheryEggData(int queueNum, std::string skinName, float timeInSeconds);

  void ResetTimer();
  /// At most totalSeconds.
  float SecondsPassed() const;
  float SecondsRemaining() const { return totalSeconds - SecondsPassed(); }
  float HatchProgress() const { return SecondsRemaining() == 0 ? 1 : SecondsPassed() / totalSeconds; }

  std::string eggSkinName;
  int queueNumber;
  std::string startDate;
  std::string endDate;
  float totalSeconds;
};

}  // namespace home
