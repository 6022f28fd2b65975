/*
 * Counts whole seconds down and raises OnComplete at zero. Begin sets the time and starts the
 * tracking; Update gathers frame time and, for each second gathered, lowers the count and rewrites
 * the text. Begin(3) shows 3, 2, 1 and 0, and finishes as 0 appears.
 */
#include "home/gifts/countdown.h"

#include "engine/render/text_block.h"
#include "engine/tween/tween.h"
#include "presentation/widgets/time_text.h"

namespace home {

namespace {

constexpr float ANIM_DURATION = 0.5f;

}  // namespace

void Countdown::Describe(Fields<Countdown>& fields) {
  fields.Required("timerText", &Countdown::m_timerText);
  fields.Optional("startHidden", &Countdown::m_startHidden);
}

void Countdown::Created() {
  // Read before the scale is set to zero, since Appear grows the timer back to it.
  m_initScale = Owner().LocalScale();
  if (m_startHidden) Owner().SetLocalScale(0);
}

void Countdown::Appear() { Tween::Scale(this, m_initScale, ANIM_DURATION); }

void Countdown::Disappear() { Tween::Scale(this, 0, ANIM_DURATION); }

void Countdown::Begin(int seconds, Callback onComplete) {
  m_timeLeft = seconds;
  OnComplete.Add(std::move(onComplete));
  ShowTime();
  m_isTracking = true;
}

void Countdown::Update() {
  if (!m_isTracking) return;
  m_currentIntFrac += Time::Delta();
  if (m_currentIntFrac < 1 - Time::TOLERANCE) return;
  m_currentIntFrac = 0;
  --m_timeLeft;
  ShowTime();
  if (m_timeLeft <= 0) Finish();
}

void Countdown::ShowTime() { m_timerText->text = presentation::GetTimeString(m_timeLeft); }

void Countdown::Finish() {
  m_isTracking = false;
  // The event is emptied and tracking stopped before the callbacks run, so a callback may call
  // Begin again without losing its new callback or its new run.
  std::exchange(OnComplete, {}).Raise();
}

}  // namespace home
