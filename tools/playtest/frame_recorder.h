#pragma once

#include <chrono>
#include <vector>

#include "playtest/frame_stats.h"
#include "playtest/player.h"

namespace playtest {

/// Draws every frame that the player steps, as the game's host would, and times it.
class FrameRecorder {
 public:
  explicit FrameRecorder(Player& player);
  ~FrameRecorder();

  /// From now on, through whatever is played, until the next Measure.
  void Start();
  /// Lets that much time pass, and reports on these frames and any since Start.
  FrameStats Measure(float seconds);

 private:
  using Clock = std::chrono::steady_clock;

  struct Frame {
    double logicMs;
    double wallMs;
    /// The screen that the player looked at while the frame was made.
    bool wasCovered;
    /// The program's first drawing, which belongs to its start-up.
    bool isFirst;
  };

  void Record(Clock::time_point began, double logicMs);

  Player& m_player;
  bool m_isRecording = false;
  double m_startCpuMs = 0;
  /// Spent on finding out whether the screen was covered.
  double m_lookingMs = 0;
  std::vector<Frame> m_frames;
  int m_drawCalls = 0;
  double m_screensDrawn = 0;
  int m_framesDrawn = 0;
  bool m_isCovered = false;
  bool m_hasDrawn = false;
  double m_firstFrameMs = 0;
};

}  // namespace playtest
