#pragma once

#include "engine/render/camera.h"
#include "minigames/common.h"

namespace minigames {

/// The climb's camera, which glides along the column to the creature and then keeps ahead of it.
class JumperCamFollow final : public Component {
 public:
  using Companion = Camera;

  Camera& GetCamera() const { return *GetComponent<Camera>(); }
  void PauseCameraFollow() { m_isFollowing = false; }
  void ResumeCameraFollow() { m_isFollowing = true; }
  /// To a share of the size that it began with.
  void ZoomTo(float percentage, float duration);

 private:
  void Enabled() override;
  void Started() override;
  void Update() override;

  Ref<Object> m_target;
  float m_offset = 0;
  float m_velocity = 0;
  float m_initialZoom = 0;
  bool m_isFollowing = false;
};

}  // namespace minigames
