/*
 * Swings an object's scale between two sizes on a sine wave while a flag is set. The sizes come
 * from the scene's fields or from Initialize, and stopping always restores the smaller one's
 * field, m_startScale.
 */
#include "presentation/effects/pulsate.h"

#include "engine/base/random.h"

namespace presentation {

void Pulsate::Describe(Fields<Pulsate>& fields) {
  fields.Optional("startAtRandom", &Pulsate::m_startAtRandom);
  fields.Optional("speed", &Pulsate::m_speed);
  fields.Optional("percentageIncrease", &Pulsate::m_percentageIncrease);
  fields.Optional("animating", &Pulsate::m_animating);
  fields.Optional("startScale", &Pulsate::m_startScale);
  fields.Optional("maxScale", &Pulsate::m_maxScale);
  fields.Action("Initialize", &Pulsate::Initialize);
  fields.Action("Activate", &Pulsate::Activate);
  fields.Action("Deactivate", &Pulsate::Deactivate);
  fields.Action("StartPulsating", &Pulsate::StartPulsating);
  fields.Action("StopPulsating", &Pulsate::StopPulsating);
}

void Pulsate::Initialize() {
  // The scale must be read before Deactivate, which writes m_startScale back to the object. The
  // increase is a factor: 1.2 takes a scale of 2 to 2.4.
  m_startScale = Owner().LocalScale();
  m_maxScale = m_startScale * m_percentageIncrease;
  Deactivate();
}

void Pulsate::Activate() {
  Owner().SetActive(true);
  StartPulsating();
}

void Pulsate::Deactivate() {
  StopPulsating();
  Owner().SetActive(false);
}

void Pulsate::StartPulsating() {
  static Random random = Random::ForRun("pulsate");
  m_animating = true;
  if (m_startAtRandom) m_randomOffset = random.Range(0.0f, PI);
}

void Pulsate::StopPulsating() {
  m_animating = false;
  Owner().SetLocalScale(m_startScale);
}

void Pulsate::Update() {
  if (!m_animating) return;
  m_time += Time::Delta();
  // At speed 1 without an offset, time 0 gives a sine of -1. The blend below is then 0, so the
  // pulse begins at the start scale.
  const float wave = std::sin(m_speed * (m_time - PI / 2 + m_randomOffset));
  Owner().SetLocalScale(Lerp(m_startScale, m_maxScale, (wave + 1) / 2));
}

}  // namespace presentation
