/*
 * Adds a precise time beside the whole seconds of Countdown, and derives the progress of the bar
 * from it in each tracked frame.
 */
#include "home/gifts/generic_timer_ui.h"

#include "presentation/widgets/progress_bar.h"

namespace home {

void GenericTimerUI::Describe(Fields<GenericTimerUI>& fields) {
  fields.Base<Countdown>();
  fields.Optional("progressBar", &GenericTimerUI::m_progressBar);
}

void GenericTimerUI::BeginTracking(int totalDuration, int timeLeft, Callback onCompleteCallback) {
  m_totalTime = static_cast<float>(totalDuration);
  m_timeLeftPrecise = static_cast<float>(timeLeft);
  Begin(timeLeft, std::move(onCompleteCallback));
  if (m_progressBar) m_progressBar->BeginProgress();
}

void GenericTimerUI::Update() {
  if (!m_isTracking) return;
  m_timeLeftPrecise -= Time::Delta();
  // With 45 of 60 seconds left the target is 1 - 45 / 60 = 0.25. A total of zero counts as full,
  // which avoids the division.
  if (m_progressBar) m_progressBar->targetProgress = m_totalTime > 0 ? 1 - m_timeLeftPrecise / m_totalTime : 1;
  // Comes last, because it may raise OnComplete: a callback that begins a new run must not have
  // this frame's time taken from it.
  Countdown::Update();
}

}  // namespace home
