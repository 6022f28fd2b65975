#pragma once

#include <functional>

#include "commonui/common.h"

namespace engine {
class Canvas;
}

namespace commonui {

class ParentControlScript;

/// Opens the parental gate in front of whatever leaves the game.
class ParentControlManager {
 public:
  static constexpr const char* LANDSCAPE_TEMPLATE = "ParentControlL";
  static constexpr const char* PORTRAIT_TEMPLATE = "ParentControlP";

  /// In the canvas, or the first one of the loaded scenes; it grows from the origin when there is one, and takes all
  /// input while it lives.
  static Ref<ParentControlScript> Show(bool isLandscape, std::function<void(bool)> onValidated,
                                       Ref<Canvas> renderCanvas = nullptr, Ref<Object> origin = nullptr);
  /// The one way out of the game that a child's tap can take: `leave` runs once a grown-up has passed the gate, and
  /// never when the gate is closed. The gate stands on the active scene's own canvas, whatever the canvas of `asker`
  /// is scaled to, and is drawn in front of it; over a camera's view, which overlays pass in front of, it stays on the
  /// canvas of an overlay asker. Without the configuration's switch `leave` runs at once.
  static void ShowBeforeLeaving(Object& asker, Callback leave);
  /// The same for an asker that goes away on the tap, such as an offer.
  static void ShowBeforeLeaving(Callback leave);

 private:
  static void ShowBeforeLeavingOver(Ref<Canvas> asker, Callback leave);
};

}  // namespace commonui
