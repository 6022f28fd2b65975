#pragma once

#include "core/common.h"
#include "engine/input/pointer_handlers.h"

namespace core {

/// Marks a collider as ground: walkers pass over it and pickups settle on it. It also reports where it is touched.
class Ground final : public Component, public PressHandler, public ReleaseHandler {
 public:
  /// At the press, and in every frame that the finger stays on the ground.
  static inline Event<Vec3> OnGroundClicked;

  Vec3 LastTouchPos() const { return m_lastTouchPos; }

 private:
  void Started() override { m_currentLayer = Layer::Named("Ground"); }
  void Update() override;
  void Pressed(const Pointer& pointer) override;
  void Released(const Pointer&) override { m_finger = nullptr; }

  void Report(Vec3 point);

  Layer m_currentLayer;
  /// While it is touched.
  const Pointer* m_finger = nullptr;
  Vec3 m_lastTouchPos{0};
};

}  // namespace core
