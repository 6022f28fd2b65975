#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/window_event.h"

namespace engine {

/// The one window and its OpenGL ES context. A run that never calls Open gets an invisible one, as large as the
/// Screen, when it first draws; a run that never draws touches neither the desktop nor OpenGL.
class Window {
 public:
  /// Shows a resizable window as large as the Screen. Throws std::runtime_error when there is no display.
  static void Open(const std::string& title, bool isFullscreen = false);
  /// Whether Open was called.
  static bool IsShown();
  static bool IsMinimised();

  static void SetTitle(const std::string& title);
  static void SetIcon(const Bitmap& icon);
  static bool IsFullscreen();
  static void SetFullscreen(bool isFullscreen);

  /// What happened since the last call. Sleeps up to `waitSeconds` while nothing has. Resizing updates the Screen.
  static std::vector<WindowEvent> TakeEvents(float waitSeconds = 0);

  /// Makes sure that there is a context to draw with, and that its surface is as large as the Screen.
  static void PrepareToDraw();
  /// Shows the frame just drawn, or without a shown window waits until it is finished.
  static void Present();
};

}  // namespace engine
