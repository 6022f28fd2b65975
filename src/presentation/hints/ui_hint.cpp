/*
 * Takes a hand on a canvas through waiting, appearing, gesturing and shrinking, as often as the
 * repeat count asks. This class keeps the state and the timing, while UIHintFinger does the
 * scaling and the animation. The two meet in SHOW_HIDE_DURATION, which both use, and in
 * FinishHint, which the finger calls back to end a gesture. Initialize must run before anything is
 * played, since it finds the finger.
 */
#include "presentation/hints/ui_hint.h"

#include "core/sound/sound_interface.h"
#include "engine/ui/canvas.h"
#include "presentation/hints/ui_hint_finger.h"

namespace presentation {

using enum UIHintState;

void UIHint::Initialize() {
  Canvas& canvas = *GetComponentInChildren<Canvas>();
  canvas.camera = Camera::Main();
  m_UIHintFinger = GetComponentInChildren<UIHintFinger>();
  m_UIHintFinger->Initialize(canvas);
  m_state = DISABLED;
}

void UIHint::PlayTap(Ref<Object> target, float waitTime, int repeatCount, int tapsPerAppearance, float timeScale) {
  m_target = target;
  m_tapsPerAppearance = tapsPerAppearance;
  m_timeScale = timeScale;
  Appear(TAP, waitTime, repeatCount);
}

void UIHint::PlaySwipe(Ref<Object> from, Ref<Object> to, float waitTime, int repeatCount) {
  // Update puts the finger on m_target every frame, so one left from an earlier tap would fight
  // the swipe's own movement.
  m_target = nullptr;
  m_from = from;
  m_to = to;
  m_UIHintFinger->PrepareToSwipe();
  Appear(SWIPE, waitTime, repeatCount);
}

void UIHint::Appear(UIHintState stateAfterAppeared, float waitTime, int repeatCount) {
  m_queuedState = stateAfterAppeared;
  m_waitDuration = waitTime;
  m_repeatCount = repeatCount;
  Enter(WAITING);
}

void UIHint::Disappear() {
  m_UIHintFinger->Disappear();
  Enter(DESTROYING);
}

void UIHint::Hide() {
  m_repeatCount = 0;
  m_UIHintFinger->Disappear();
  // HIDING ends in DISABLED and not in destruction, so the object remains for another PlayTap or
  // PlaySwipe.
  Enter(HIDING);
}

void UIHint::Destroy() {
  m_repeatCount = 0;
  Disappear();
}

void UIHint::Enter(UIHintState state) {
  m_state = state;
  // All states share one timer; time left over from the last would cut the next wait or scaling
  // short.
  m_timer = 0;
}

void UIHint::Update() {
  Advance();
  if (m_target) m_UIHintFinger->SetPosition(m_target);
}

void UIHint::Advance() {
  m_timer += Time::Delta();
  const bool hasScaled = m_timer > UIHintFinger::SHOW_HIDE_DURATION;
  switch (m_state) {
    case WAITING:
      if (m_timer < m_waitDuration) break;
      Enter(APPEARING);
      // Placed after the wait, so the swipe begins where its start object is now. Update does not
      // do this, as m_target is null for a swipe.
      if (m_queuedState == SWIPE) m_UIHintFinger->SetPosition(m_from);
      m_UIHintFinger->Appear();
      break;
    case APPEARING:
      if (hasScaled) PlayGesture();
      break;
    case IDLE:
    case TAP:
    case SWIPE:
      if (m_hintIsPlaying) break;
      if (m_repeatCount != ENDLESSLY) --m_repeatCount;
      Disappear();
      break;
    case DESTROYING:
      if (hasScaled) m_repeatCount != 0 ? Enter(WAITING) : Owner().Destroy();
      break;
    case HIDING:
      if (!hasScaled) break;
      core::SoundInterface::StopSoundAt(m_UIHintFinger->Owner());
      Enter(DISABLED);
      break;
    case DISABLED:
      break;
  }
}

void UIHint::PlayGesture() {
  const Callback finish = Bind(this, &UIHint::FinishHint);
  if (m_queuedState == SWIPE) m_UIHintFinger->PlaySwipe(m_to, finish);
  if (m_queuedState == TAP) m_UIHintFinger->PlayTap(m_tapsPerAppearance, finish, m_timeScale);
  // With IDLE queued nothing would ever call FinishHint, so the flag stays false and the next
  // Advance ends the appearance.
  m_hintIsPlaying = m_queuedState == SWIPE || m_queuedState == TAP;
  Enter(m_queuedState);
}

}  // namespace presentation
