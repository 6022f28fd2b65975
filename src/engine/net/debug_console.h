#pragma once

#include <filesystem>

namespace engine {

/// A small read-only web page for developers, on the loopback interface only: the log since the console started,
/// the preferences, and the files of the data folder, never a file outside it. It answers on threads of its own; one
/// runs at a time.
///
///     DebugConsole::Start(DebugConsole::DEFAULT_PORT);   // http://127.0.0.1:55055/
///     DebugConsole::Stop();
class DebugConsole {
 public:
  static constexpr int DEFAULT_PORT = 55055;
  /// Lines of the log that it keeps, the newest.
  static constexpr std::size_t LOG_LINES = 5000;

  /// Serves the data folder as it is now. Port 0 takes a free one. False, with a warning, when the port cannot be
  /// had; a running console keeps running and true is returned.
  static bool Start(int port = DEFAULT_PORT, bool capturesLog = true);
  /// Waits for the requests under way to end. Nothing when it is not running.
  static void Stop();
  static bool IsRunning();
  /// The port that it listens on, or 0.
  static int Port();
};

}  // namespace engine
