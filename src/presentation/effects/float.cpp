/*
 * Swings an object on a sine about the local position noted at creation. The same flag that lets
 * the swing begin at the start ends it in Stop.
 */
#include "presentation/effects/float.h"

#include "engine/base/random.h"

namespace presentation {

void Float::Describe(Fields<Float>& fields) {
  fields.Optional("swingAmt", &Float::m_swingAmt);
  fields.Optional("swingSpeed", &Float::m_swingSpeed);
  fields.Optional("randomizeStartHeight", &Float::m_randomizeStartHeight);
  fields.Action("Stop", &Float::Stop);
}

void Float::Created() {
  static Random random = Random::ForRun("float");
  m_initPosition = Owner().LocalPosition();
  if (m_randomizeStartHeight) m_initPosition.y += random.Range(-m_swingAmt, m_swingAmt);
}

void Float::Started() {
  m_initialized = true;
  Owner().SetLocalPosition(m_initPosition);
}

void Float::Update() {
  if (!m_initialized) return;
  // The height is added to the time: at the default speed of 5, objects 0.5 apart in height are
  // 2.5 radians out of step. Where time and height sum to 0, the sine is -1, the lowest point.
  const double phase = m_swingSpeed * (Time::Now() + m_initPosition.y) - PI / 2;
  Owner().SetLocalPosition(m_initPosition + UP * (m_swingAmt * static_cast<float>(std::sin(phase))));
}

void Float::Stop() {
  m_initialized = false;
  Owner().SetLocalPosition(m_initPosition);
}

}  // namespace presentation
