/*
 * Slides an object along x towards a limit while its emitter plays. Starting and stopping drive
 * the movement and the emitter together, and a reset puts the object back at a fixed place in the
 * world.
 */
#include "presentation/helpers/move_test.h"

#include "engine/particles/particle_emitter.h"

namespace presentation {

namespace {

constexpr Vec3 START{20, 0, 0};
constexpr float ARRIVED = 0.01f;

}  // namespace

void MoveTest::Describe(Fields<MoveTest>& fields) {
  fields.Required("ps", &MoveTest::m_ps);
  fields.Optional("moveVelocity", &MoveTest::m_moveVelocity);
  fields.Optional("xLimit", &MoveTest::m_xLimit);
  fields.Action("StartMoving", &MoveTest::StartMoving);
  fields.Action("StopMoving", &MoveTest::StopMoving);
  fields.Action("ResetPos", &MoveTest::ResetPos);
}

void MoveTest::StartMoving() {
  m_isMoving = true;
  m_ps->Play();
}

void MoveTest::StopMoving() {
  m_isMoving = false;
  m_ps->Pause();
}

void MoveTest::ResetPos() {
  m_isMoving = false;
  Owner().SetPosition(START);
  m_ps->Stop();
}

void MoveTest::Update() {
  if (!m_isMoving) return;
  Vec3 position = Owner().Position();
  position.x = MoveTowards(position.x, m_xLimit, m_moveVelocity * Time::Delta());
  Owner().SetPosition(position);
  // Arriving ends the movement but does not pause the emitter, which is left to StopMoving or
  // ResetPos.
  m_isMoving = std::abs(position.x - m_xLimit) > ARRIVED;
}

}  // namespace presentation
