#pragma once

#include <string>

#include "playtest/player.h"

namespace playtest {

/// What frames cost, in processor time, so that other work on the machine does not count.
struct FrameStats {
  /// Lets that much time pass, drawing every frame.
  static FrameStats Measure(Player& player, float seconds);

  std::string ToJson() const;

  double logicMsMedian = 0;
  double logicMs99 = 0;
  /// Logic and drawing, on all threads.
  double cpuMsPerFrame = 0;
  /// The most in any one frame.
  int drawCalls = 0;
  double peakMemoryMib = 0;
  double memoryMib = 0;
  /// The longest frame by the wall clock, logic and drawing.
  double worstFrameMs = 0;
  /// From the start of the program to the end of its first drawing; zero after that has been measured once.
  double firstFrameMs = 0;
};

}  // namespace playtest
