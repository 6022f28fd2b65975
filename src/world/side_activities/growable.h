#pragma once

#include "world/common.h"

namespace world {

enum class GrowableState { STATE_INITIALIZED, STATE_ENABLED, STATE_GROWING, STATE_GROWN };

/// One plant of a patch. It grows from nothing to the scale that the scene gave it.
class Growable final : public Component {
 public:
  Event<Growable&> OnCompleted;

  /// Takes its present scale as its full size, and shrinks to nothing.
  void Initialize();
  void SetProgress(float fractionCompleted, float growDuration);
  void SetAsGrown();
  void Grow() { m_growableState = GrowableState::STATE_GROWING; }
  /// Cuts a grown plant back.
  void Reset();

 private:
  void Update() override;

  GrowableState m_growableState = GrowableState::STATE_INITIALIZED;
  Vec3 m_startScale{0};
  Vec3 m_targetScale{1};
  float m_timeToGrow = 0;
  /// The seconds left.
  float m_timer = 0;
};

}  // namespace world
