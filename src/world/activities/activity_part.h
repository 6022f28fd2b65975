#pragma once

#include "world/common.h"

namespace engine {
class Collider;
}

namespace world {

enum class ActivityPartState { STATE_DISABLED, STATE_ENABLED, STATE_WAITING };

/// A piece of an activity whose collider, if it has one, is solid only while the activity is played.
class ActivityPart : public Component {
 public:
  virtual void Initialize();
  virtual void SetToWaiting();
  virtual void Begin();
  /// Leaves the collider as it is.
  virtual void Reset() { m_state = ActivityPartState::STATE_WAITING; }
  virtual void Disable();

  bool IsPartDisabled() const { return m_state == ActivityPartState::STATE_DISABLED; }
  bool IsPartEnabled() const { return m_state == ActivityPartState::STATE_ENABLED; }
  bool IsPartWaiting() const { return m_state == ActivityPartState::STATE_WAITING; }

 protected:
  void ColliderIsTrigger(bool isTrigger) const;

  ActivityPartState m_state = ActivityPartState::STATE_DISABLED;
  Ref<Collider> m_col;
};

}  // namespace world
