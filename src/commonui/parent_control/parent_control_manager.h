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

  /// In the canvas, or the first one of the loaded scenes; it grows from the origin when there is one.
  static Ref<ParentControlScript> Show(bool isLandscape, std::function<void(bool)> onValidated,
                                       Ref<Canvas> renderCanvas = nullptr, Ref<Object> origin = nullptr);
};

}  // namespace commonui
