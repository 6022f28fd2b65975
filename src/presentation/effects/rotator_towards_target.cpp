/*
 * Turns an object to face its target anew each frame, so that it follows a moving target until
 * told to stop.
 */
#include "presentation/effects/rotator_towards_target.h"

namespace presentation {

void RotatorTowardsTarget::Describe(Fields<RotatorTowardsTarget>& fields) {
  fields.Optional("isRotating", &RotatorTowardsTarget::m_isRotating);
  fields.Optional("target", &RotatorTowardsTarget::m_target);
}

void RotatorTowardsTarget::StartRotating(Ref<Object> target) {
  m_target = target;
  m_isRotating = true;
}

void RotatorTowardsTarget::Update() {
  // A scene may set the flag without a target.
  if (m_isRotating && m_target) Owner().LookAt(m_target->Position());
}

}  // namespace presentation
