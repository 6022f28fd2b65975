#pragma once

#include "engine/input/pointer_handlers.h"
#include "tutorial/common.h"

namespace tutorial {

/// The feeding bottle of the first run. It pulses where it appeared; a finger drags it over the scene at that same
/// distance from the camera, and it can be sent back.
class TutorialBottle final : public Component, public PressHandler, public ReleaseHandler {
 public:
  static constexpr float m_showHideDuration = 0.2f;

  static void Describe(Fields<TutorialBottle>& fields);

  Event<> OnTouched;
  /// With where it was let go, in the world.
  Event<Vec3> OnBottleReleased;

  void Initialize();
  void FlyToInitialPosition();

  Vec3 InitialPosition() const { return m_initialPosition; }
  bool IsHeld() const { return m_evData != nullptr; }

 private:
  void Update() override;
  void Pressed(const Pointer& pointer) override;
  void Released(const Pointer& pointer) override;
  void StartPulsating();
  /// The point under that pixel at the bottle's own distance from the camera.
  std::optional<Vec3> PointAtDepth(Vec2 pixel) const;

  Template<> tapFX;
  Vec3 m_initialPosition{0};
  const Pointer* m_evData = nullptr;
  Vec3 offset{0};
};

}  // namespace tutorial
