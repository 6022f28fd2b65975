#pragma once

#include "engine/render/camera.h"
#include "minigames/common.h"
#include "minigames/jumper/screen_position.h"

namespace minigames {

/// The climb's camera, which glides along the column to the creature and then keeps ahead of it.
class JumperCamFollow final : public Component {
 public:
  using Companion = Camera;

  static void Describe(Fields<JumperCamFollow>& fields);

  Camera& GetCamera() const { return *GetComponent<Camera>(); }
  void PauseCameraFollow() { m_isFollowing = false; }
  void ResumeCameraFollow() { m_isFollowing = true; }
  bool IsFollowing() const { return m_isFollowing; }
  /// To a share of the size that it began with.
  void ZoomTo(float percentage, float duration);
  /// Where it keeps from the creature.
  Vec3 Offset() const { return m_currentOffset; }

 private:
  void Enabled() override;
  void Started() override;
  void Update() override;

  Ref<Object> m_target;
  ScreenPosition m_platformSpawnDirection = ScreenPosition::None;
  float m_smoothSpeed = 0.125f;
  Vec3 m_currentOffset{0};
  bool m_isFollowing = false;
  Vec3 m_currentCamVel{0};
  float m_initialZoom = 0;
  float m_zoomDuration = 0;
};

}  // namespace minigames
