#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/physics/contact_handlers.h"
#include "presentation/common.h"

namespace presentation {

class TweenAnimator;

/// A bush, tree or flower that rustles and moves when something walks into it or the player taps it.
class AnimatableObject final : public Component, public PressHandler, public TriggerHandler {
 public:
  enum class AnimationType { None, Swing, Pulsate, CustomTween };
  /// None acts as Both.
  enum class AnimationTrigger { None, Touch, Click, Both };

  static void Describe(Fields<AnimatableObject>& fields);

  /// A reaction that is still running goes on beside the new one.
  void Animate();

  void Pressed(const Pointer& pointer) override;
  void TriggerEntered(Collider& other) override;

 private:
  void Created() override;
  void Started() override;

  bool Prepare();
  void React();
  Routine Swing();
  Routine RotateTo(Quat target);
  Routine Pulsate();

  AnimationType m_animationType = AnimationType::None;
  AnimationTrigger m_triggerType = AnimationTrigger::None;
  /// Otherwise its first child moves.
  bool m_selfTarget = false;
  float m_animationSpeed = 1;
  float m_swingAngle = 0;
  int m_swingCount = 0;
  int m_pulsateCount = 0;
  Vec3 m_targetScale{1};

  Ref<Object> m_targetTransform;
  Ref<TweenAnimator> m_tweenAnimator;
  Vec3 m_initialRotation{0};
  Vec3 m_initialScale{1};
  bool m_canPlayAnim = false;
};

}  // namespace presentation
