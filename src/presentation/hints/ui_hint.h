#pragma once

#include "core/foundation/multiton.h"
#include "presentation/common.h"

namespace presentation {

class UIHintFinger;

enum class UIHintState { DISABLED, APPEARING, IDLE, TAP, SWIPE, DESTROYING, HIDING, WAITING };

/// A hand over the screen that taps on a thing in the world, or swipes from one to another, again and again. It
/// destroys itself after its last play.
///
///     m_hint = Template<UIHint>::Find(UIHint::TEMPLATE).Instantiate();
///     m_hint->Initialize();
///     m_hint->PlayTap(target, 1, UIHint::ENDLESSLY, 3, 1);
class UIHint final : public core::Multiton<UIHint> {
 public:
  static constexpr const char* TEMPLATE = "Hints/UIHint";
  /// As a repeat count.
  static constexpr int ENDLESSLY = -1;

  void Initialize();
  /// The wait comes before each appearance. The hand follows a target that moves.
  void PlayTap(Ref<Object> target, float waitTime, int repeatCount, int tapsPerAppearance = 3, float timeScale = 1);
  void PlaySwipe(Ref<Object> from, Ref<Object> to, float waitTime, int repeatCount);
  void Appear(UIHintState stateAfterAppeared, float waitTime, int repeatCount);

  /// Ends this appearance; any that are left still come.
  void Disappear();
  void Reset() { Disappear(); }
  /// Stops it, to be started again later.
  void Hide();
  /// Scales the hand out, then destroys the whole object.
  void Destroy();

  /// What the hand taps on, and where a swipe starts and ends.
  Ref<Object> Target() const { return m_target; }
  Ref<Object> SwipeStart() const { return m_from; }
  Ref<Object> SwipeEnd() const { return m_to; }

  void FinishHint() { m_hintIsPlaying = false; }
  bool HintIsPlaying() const { return m_hintIsPlaying; }
  UIHintState State() const { return m_state; }

 private:
  void Update() override;

  void Advance();
  void Enter(UIHintState state);
  void PlayGesture();

  Ref<UIHintFinger> m_UIHintFinger;
  UIHintState m_state = UIHintState::DISABLED;
  UIHintState m_queuedState = UIHintState::DISABLED;
  Ref<Object> m_target;
  Ref<Object> m_from;
  Ref<Object> m_to;
  float m_waitDuration = 0.2f;
  int m_repeatCount = 0;
  float m_timer = 0;
  int m_tapsPerAppearance = 3;
  float m_timeScale = 1;
  bool m_hintIsPlaying = false;
};

}  // namespace presentation
