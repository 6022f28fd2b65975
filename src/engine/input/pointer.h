#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {

class Object;

/// What lies under a point of the screen. It tests false when nothing does.
struct PointerHit {
  /// The object of the graphic or collider itself; the handler may be on an ancestor.
  Ref<Object> object;
  Vec3 worldPoint{0};
  /// From the camera.
  float distance = 0;
  /// A hit on UI wins over any in the world.
  bool isUi = false;

  explicit operator bool() const { return static_cast<bool>(object); }
};

/// One finger, or the mouse, as handlers see it. It is live and never freed: keep its address from a press, and it
/// shows the finger's position and hit in every frame until the release. After that it may serve another finger.
struct Pointer {
  std::int64_t finger = 0;
  /// Pixels from the bottom left.
  Vec2 position{0};
  /// How far it moved in this frame.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  /// Wheel notches, right and up, for a ScrollHandler.
  Vec2 scroll{0};
  /// What is under it now, and what was at the press.
  PointerHit hit;
  PointerHit pressHit;
  /// False already in the handlers of its release.
  bool isHeld = false;
  /// From DragBegan until after DragEnded.
  bool isDragging = false;
};

}  // namespace engine
