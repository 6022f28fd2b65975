#pragma once

#include <optional>

#include "engine/base/math.h"

namespace engine {

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// What the game is drawn on, in pixels from the bottom left. It exists with or without a window.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size();
  static float Aspect();
  /// The window calls this as it is resized; without one, whoever runs the game does.
  static void SetSize(int width, int height);

  /// Pixels per inch, or 0 when unknown.
  static float Dpi();
  static void SetDpi(float dpi);

  /// The part that no notch covers: all of the screen, unless set to most of it.
  static Rect SafeArea();
  static void SetSafeArea(std::optional<Rect> area);

  /// Follows the screen's shape, unless set.
  static Orientation CurrentOrientation();
  static void SetOrientation(std::optional<Orientation> orientation);
};

}  // namespace engine
