#pragma once

#include "engine/input/pointer_handlers.h"
#include "world/common.h"

namespace engine {
class Camera;
}

namespace world {

enum class ActivityToolState {
  STATE_DISABLED,
  STATE_APPEARING,
  STATE_IDLE,
  STATE_PICKED,
  STATE_HIDING,
  STATE_RELEASED,
};

/// A tool that a finger drags, tilted, and that springs back to its place when let go. While held it stays as far from
/// the camera as that place is. A hidden tool is idle at scale zero.
class ActivityTool : public Component, public PressHandler, public ReleaseHandler {
 public:
  /// Takes its present position as its place, and hides it.
  virtual void Initialize();
  void Appear();
  virtual void Hide();
  void SetToIdle() { m_state = ActivityToolState::STATE_IDLE; }
  virtual void SetToPicked();
  virtual void SetToReleased();

  bool IsToolAppearing() const { return m_state == ActivityToolState::STATE_APPEARING; }
  bool IsToolIdle() const { return m_state == ActivityToolState::STATE_IDLE; }
  bool IsToolPicked() const { return m_state == ActivityToolState::STATE_PICKED; }
  bool IsToolHiding() const { return m_state == ActivityToolState::STATE_HIDING; }
  bool IsToolReleased() const { return m_state == ActivityToolState::STATE_RELEASED; }

  void Pressed(const Pointer& pointer) override;
  void Released(const Pointer& pointer) override;
  void Update() override;

 private:
  void StartAnimation(ActivityToolState state);
  void FollowFinger();
  float RestDistance() const;

  ActivityToolState m_state = ActivityToolState::STATE_DISABLED;
  Ref<Camera> m_mainCam;
  /// The finger that holds it.
  const Pointer* m_evData = nullptr;
  /// From the tool to where the finger gripped it.
  Vec3 m_offset{0};
  Vec3 m_initialPosition{0};
  Vec3 m_moveStartPosition{0};
  Vec3 m_startScale{0};
  float m_timer = 0;
};

}  // namespace world
