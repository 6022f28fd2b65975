#pragma once

#include "engine/input/pointer_handlers.h"
#include "tutorial/common.h"

namespace tutorial {

/// The walkable ground of the first run. A press on it gives the creature somewhere to walk, and the finger steers it
/// for as long as it stays down. A step that needs the creature to stay put makes it unwalkable.
class TutorialGround final : public Component, public PressHandler, public ReleaseHandler {
 public:
  /// With the point pressed, at height 0.
  Event<Vec3> OnGroundTapDown;
  /// With the point under the finger as it lifts.
  Event<Vec3> OnGroundTapUp;

  void SetWalkable(bool val) { m_isWalkable = val; }
  bool IsWalkable() const { return m_isWalkable; }
  /// Forgets the press, so that the finger steers nothing.
  void RemoveTap() { m_evData = nullptr; }
  bool HasInput() const { return m_evData != nullptr; }
  /// The last point of the press on the ground, at height 0.
  Vec3 TapWorldPosition() const { return m_worldPos; }

 private:
  void Update() override;
  void Pressed(const Pointer& pointer) override;
  void Released(const Pointer& pointer) override;

  void TakePoint(const PointerHit& hit);

  const Pointer* m_evData = nullptr;
  Vec3 m_worldPos{0};
  bool m_isWalkable = true;
};

}  // namespace tutorial
