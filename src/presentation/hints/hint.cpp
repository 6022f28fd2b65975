/*
 * Runs a hand in the world through a cycle: wait, scale in, play a gesture, scale out, then wait
 * again or destroy its object. Initialize has to come before Appear, because it finds the rig and
 * records the full scale that each appearance grows to. Update first advances the state by the
 * frame's time and then moves the hand onto its target.
 */
#include "presentation/hints/hint.h"

#include "engine/rig/rig_renderer.h"

namespace presentation {

using enum HintState;

namespace {

constexpr float APPEAR_DURATION = 0.2f;

}  // namespace

void Hint::Describe(Fields<Hint>& fields) {
  fields.Optional("idle", &Hint::m_idle);
  fields.Optional("tap", &Hint::m_tap);
  fields.Optional("swipe", &Hint::m_swipe);
}

void Hint::Initialize(Ref<Object> target) {
  m_target = target;
  m_skeletonAnim = GetComponentInChildren<RigRenderer>();
  // Read before the next line zeroes the scale; otherwise every appearance would grow to nothing.
  m_initialScale = Owner().LocalScale();
  Owner().SetLocalScale(0);
  m_state = DISABLED;
}

void Hint::Appear(HintState stateAfterAppeared, float waitTime, int repeatCount) {
  m_queuedState = stateAfterAppeared;
  m_waitDuration = waitTime;
  m_repeatCount = repeatCount;
  BeginWaiting();
}

void Hint::BeginWaiting() {
  m_timer = 0;
  m_startScale = Vec3(0);
  m_targetScale = m_initialScale;
  PlayAnimation(m_idle, true);
  m_state = WAITING;
}

void Hint::Disappear() {
  m_timer = 0;
  // Starts from the present scale, so a hand stopped while still growing shrinks from there
  // without a jump.
  m_startScale = Owner().LocalScale();
  m_targetScale = Vec3(0);
  m_state = DISAPPEARING;
}

void Hint::Destroy() {
  // With no plays left, the end of the shrinking destroys the object where it would otherwise wait
  // again.
  m_repeatCount = 0;
  Disappear();
}

void Hint::Pause() {
  m_cachedState = m_state;
  m_state = PAUSED;
  Owner().SetLocalScale(0);
}

void Hint::PlayAnimation(std::string_view name, bool loop) {
  m_trackEntry = m_skeletonAnim->Tracks().Play(0, name, loop);
}

void Hint::AddAnimation(std::string_view name, bool loop) {
  m_trackEntry = m_skeletonAnim->Tracks().Queue(0, name, loop);
}

void Hint::Update() {
  Advance();
  if (m_target) Owner().SetPosition(m_target->Position());
}

void Hint::Advance() {
  switch (m_state) {
    case WAITING:
      m_timer += Time::Delta();
      if (m_timer < m_waitDuration) break;
      m_timer = 0;
      m_state = APPEARING;
      break;
    case APPEARING:
      if (!AdvanceScale()) break;
      // For IDLE neither line applies, and the idle loop begun in BeginWaiting carries on.
      if (m_queuedState == SWIPE) PlayAnimation(m_swipe, true);
      if (m_queuedState == TAP) PlayAnimation(m_tap, true);
      m_state = m_queuedState;
      break;
    case IDLE:
    case TAP:
    case SWIPE:
      if (!m_trackEntry->IsComplete()) break;
      // A count of 2 falls to 1 and then 0, which DISAPPEARING reads as the end. ENDLESSLY is left
      // untouched, so it never gets there.
      if (m_repeatCount != ENDLESSLY) --m_repeatCount;
      Disappear();
      break;
    case DISAPPEARING:
      if (AdvanceScale()) m_repeatCount != 0 ? BeginWaiting() : Owner().Destroy();
      break;
    case DISABLED:
    case PAUSED:
      break;
  }
}

bool Hint::AdvanceScale() {
  m_timer += Time::Delta();
  Owner().SetLocalScale(Lerp(m_startScale, m_targetScale, m_timer / APPEAR_DURATION));
  return m_timer >= APPEAR_DURATION;
}

}  // namespace presentation
