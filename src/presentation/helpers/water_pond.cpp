/*
 * Feeds three values to a water material each frame: two swing back and forth on a sine, and the
 * third is a running sum.
 */
#include "presentation/helpers/water_pond.h"

#include "engine/render/renderer.h"

namespace presentation {

namespace {

// Shifts the sine from -1..1 to 0..1, so a start of 2 with a multiplier of 3 swings between 2 and
// 5.
float Wave(float speed) { return static_cast<float>(std::sin(Time::Now() * speed) + 1) / 2; }

}  // namespace

void WaterPond::Describe(Fields<WaterPond>& fields) {
  fields.Required("mr", &WaterPond::m_mr);
  fields.Optional("start1", &WaterPond::m_start1);
  fields.Optional("mult1", &WaterPond::m_mult1);
  fields.Optional("speed1", &WaterPond::m_speed1);
  fields.Optional("start2", &WaterPond::m_start2);
  fields.Optional("mult2", &WaterPond::m_mult2);
  fields.Optional("speed2", &WaterPond::m_speed2);
  fields.Optional("waveSpeed", &WaterPond::m_waveSpeed);
}

void WaterPond::Update() {
  // Summed frame by frame, so a change of m_waveSpeed alters the pace without making the value
  // jump.
  m_customTime3 += Time::Delta() * m_waveSpeed;
  m_mr->material.SetFloat("_CustomTime", m_start1 + Wave(m_speed1) * m_mult1);
  m_mr->material.SetFloat("_CustomTime2", m_start2 + Wave(m_speed2) * m_mult2);
  m_mr->material.SetFloat("_CustomTime3", m_customTime3);
}

}  // namespace presentation
