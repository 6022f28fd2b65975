#pragma once

#include "baselib/common.h"
#include "engine/input/input.h"
#include "engine/input/pointer_system.h"

namespace baselib {

/// Tells scene input whether the pointer belongs to the UI.
class InputTool {
 public:
  /// Set it to claim the pointer for the UI wherever it is.
  static inline bool isOnUI = false;

  static bool CheckMouseOnUI() { return isOnUI || CheckMouseOnCanvas(); }
  static bool CheckMouseOnCanvas() { return PointerSystem::IsOverUi(Input::PointerPosition()); }
};

}  // namespace baselib
