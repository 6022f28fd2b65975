#pragma once

#include <chrono>
#include <string>

#include "engine/audio/sound_device.h"

namespace engine {

/// Runs the game in a real window in real time: passes on what the player does, steps as many frames as the clock asks
/// for, and draws when it has caught up.
class WindowHost {
 public:
  WindowHost(const std::string& title, bool isFullscreen);

  /// Until the window is closed or the game asks to quit.
  void Run();
  /// Waits until the next frame is due and steps it. While the window is minimised nothing is due, unless the app is
  /// kept awake.
  void Step();

 private:
  using Clock = std::chrono::steady_clock;

  void HandleEvents(float waitSeconds);
  void SleepWhileMinimised();
  /// Adds the time that has passed to the time owed.
  void ReadClock();

  SoundDevice m_sound;
  Clock::time_point m_lastReading = Clock::now();
  float m_secondsOwed = 0;
  int m_stepsSinceDrawing = 0;
};

}  // namespace engine
