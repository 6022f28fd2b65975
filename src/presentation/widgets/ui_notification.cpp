#include "presentation/widgets/ui_notification.h"

#include "core/foundation/yielder.h"
#include "engine/tween/tween.h"

namespace presentation {

namespace {

constexpr float POP_TIME = 0.5f;
constexpr float PULSE_SCALE = 1.1f;

}  // namespace

void UINotification::Created() {
  m_initScale = Owner().LocalScale();
  Owner().SetLocalScale(0);
}

// A badge given while its screen is hidden pops in, and pulses, once it is seen; the pulse also comes back after a
// screen that was closed opens again.
void UINotification::Enabled() {
  if (m_isVisible) Tween::Scale(this, m_initScale, POP_TIME).Ease(Ease::OutBack);
  if (m_isPulsating && !m_pulse.IsRunning()) m_pulse = StartRoutine(Pulse());
}

void UINotification::Appear() {
  if (m_isVisible) return;
  m_isVisible = true;
  if (Owner().IsActive()) Tween::Scale(this, m_initScale, POP_TIME).Ease(Ease::OutBack);
}

void UINotification::Disappear(bool destroy) {
  if (!m_isVisible) return;
  m_isVisible = false;
  Tween::Scale(this, 0, POP_TIME).Ease(Ease::InBack);
  if (destroy) Owner().DestroyAfter(POP_TIME);
}

void UINotification::BeginPulsating() {
  if (m_isPulsating) return;
  m_pulse.Stop();
  m_isPulsating = true;
  if (Owner().IsActive()) m_pulse = StartRoutine(Pulse());
}

Routine UINotification::Pulse() {
  while (Tween::IsTweening(this)) co_await NextFrame();
  while (m_isPulsating) {
    for (const float factor : {PULSE_SCALE, 1.0f}) {
      // The rest of a pulse must not swell a badge that is on its way out.
      if (m_isVisible) Tween::Scale(this, m_initScale * factor, PULSATE_INTERVAL);
      co_await core::Yielder::Wait(PULSATE_INTERVAL);
    }
  }
}

}  // namespace presentation
