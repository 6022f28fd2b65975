#pragma once

#include <string_view>

#include "engine/base/event.h"

namespace engine {

/// The running program as the game sees it: in front or in the background, and about to end or not.
class Application {
 public:
  static std::string_view Version();

  /// Asks the host to close the game after this frame, as closing its window does.
  static void Quit();
  static bool IsQuitRequested();
  /// From now on SIGTERM, SIGINT and SIGHUP, as when the desktop session ends, ask to close as Quit does, and a write
  /// past the file-size limit fails rather than ending the game.
  static void QuitOnSignals();

  static bool IsPaused();

  /// From now on frames go on in the background, where the app is still told that it is paused. (The screen never
  /// sleeps while a window is open.) Any thread may ask.
  static void KeepAwake();
  static bool IsKeptAwake();

  /// For the host. Pausing tells the active components first, then OnPauseChanged.
  static void SetPaused(bool isPaused);
  static void SetFocused(bool isFocused);
  /// Pauses, tells the components, destroys every object and raises OnClosed.
  static void Close();

  /// For the scene module, which passes them on to components.
  static inline Event<bool> OnPauseChanging;
  static inline Event<> OnClosing;

  static inline Event<bool> OnPauseChanged;
  static inline Event<bool> OnFocusChanged;
  /// The last thing that happens; the place to flush files.
  static inline Event<> OnClosed;
};

}  // namespace engine
