#pragma once

#include "engine/base/event.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace engine {

/// Draws the game as it stands. Nothing here changes the game, and the frame loop never calls it: its host does.
class Rendering {
 public:
  /// Draws every camera in use, then the overlays, and shows the result in the window.
  static void DrawFrame();
  /// The screen as the player would see it now.
  static Bitmap Screenshot();
  /// Of the last frame drawn.
  static int DrawCalls();
  /// Of the last frame drawn: the pixels that its draws cover, each counted as often as it is drawn, in screens.
  static double ScreensDrawn();

  /// Has the next frame start the shared sheet afresh and upload every large atlas page that a picture holds, not only
  /// those in view: called when a scene has replaced the others, so that this happens behind the cover that hid the
  /// load (the splash, the loading overlay or a fader) rather than as each page first comes into view. The run's first
  /// scene replaces none and had no cover: its first frame is shown as soon as it is drawn, and the pages go up after.
  static void PrepareNextFrame();

  /// Adds what one camera sees to a list.
  static void AddView(const Camera& camera, DrawList& list);

  /// Raised after the cameras, with the list set to screen pixels. A handler may call SetCamera on it to draw in the
  /// world's units, over the world. (To be sorted among the world's renderers, be a Renderer.)
  static inline Event<DrawList&> OnOverlay;
};

}  // namespace engine
