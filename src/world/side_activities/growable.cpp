/*
 * Scales a plant up to its full size with a countdown that runs only in the growing state.
 * Initialize must come first to capture the full size, SetProgress sets the countdown, and Grow
 * starts it.
 */
#include "world/side_activities/growable.h"

#include "engine/particles/particle_emitter.h"

namespace world {

void Growable::Initialize() {
  m_targetScale = Owner().LocalScale();
  m_startScale = Vec3(0);
  Owner().SetLocalScale(0);
  m_growableState = GrowableState::STATE_INITIALIZED;
}

void Growable::SetProgress(float fractionCompleted, float growDuration) {
  m_timeToGrow = growDuration;
  m_timer = (1 - fractionCompleted) * growDuration;
  m_startScale = m_targetScale * fractionCompleted;
  Owner().SetLocalScale(m_startScale);
}

void Growable::SetAsGrown() {
  m_growableState = GrowableState::STATE_GROWN;
  Owner().SetLocalScale(m_targetScale);
}

void Growable::Reset() {
  // This reads the current scale as the full size, so a half-grown plant would keep half as its
  // full size.
  Initialize();
  SetProgress(0, m_timeToGrow);
}

void Growable::Update() {
  if (m_growableState != GrowableState::STATE_GROWING) return;
  m_timer = std::max(m_timer - Time::Delta(), 0.0f);
  if (m_timer > 0) {
    Owner().SetLocalScale(Lerp(m_startScale, m_targetScale, 1 - m_timer / m_timeToGrow));
    return;
  }
  // The state leaves growing before the event is raised, so one growth raises it once.
  SetAsGrown();
  if (const auto sparkles = GetComponent<ParticleEmitter>()) sparkles->Play();
  OnCompleted.Raise(*this);
}

}  // namespace world
