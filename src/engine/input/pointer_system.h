#pragma once

#include <functional>

#include "engine/input/pointer.h"

namespace engine {

/// Finds what is under each finger, in the UI or among colliders, and sends it the events of pointer_handlers.h. It
/// runs before the frame's Update hooks.
class PointerSystem {
 public:
  /// Gives the foremost thing of its kind at a pixel, or an empty hit.
  using Raycaster = std::function<PointerHit(Vec2 pixel)>;

  /// Of all raycasters' hits one on UI wins, then the nearest, then that of the raycaster added first.
  static void AddRaycaster(Raycaster raycaster);

  /// What a press at this pixel would land on.
  static PointerHit HitAt(Vec2 pixel);
  static bool IsOverUi(Vec2 pixel) { return HitAt(pixel).isUi; }

  /// How many pixels a finger must move from its press before it drags.
  static inline float dragThreshold = 10;

 private:
  friend void InstallInput();

  static void Dispatch();
};

}  // namespace engine
