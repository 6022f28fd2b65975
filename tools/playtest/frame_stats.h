#pragma once

#include <string>

namespace playtest {

/// What frames cost, in processor time, so that other work on the machine counts little.
struct FrameStats {
  std::string ToJson() const;

  double logicMsMedian = 0;
  double logicMs99 = 0;
  /// Logic and drawing, on all threads.
  double cpuMsPerFrame = 0;
  /// The most in any one frame.
  int drawCalls = 0;
  /// The pixels that a frame's draws cover, each counted as often as it is drawn, in screens: the mean of the frames.
  double screensDrawn = 0;
  double peakMemoryMib = 0;
  double memoryMib = 0;
  /// Allocated and not yet freed.
  double heapMib = 0;
  /// The longest frame by the wall clock, logic and drawing.
  double worstFrameMs = 0;
  /// The longest while the player saw the game rather than the loading overlay or the fader.
  double worstUncoveredFrameMs = 0;
  /// From the start of the program to the end of its first drawing; zero after that has been measured once.
  double firstFrameMs = 0;
};

}  // namespace playtest
