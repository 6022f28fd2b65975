/*
 * Sets a fresh random local position and rotation each frame, each scaled by its own amount.
 */
#include "presentation/effects/shake.h"

#include "engine/base/random.h"

namespace presentation {

namespace {

Vec3 Jitter() {
  static Random random = Random::ForRun("shake");
  return {random.InsideCircle().x, random.InsideCircle().y, random.InsideCircle().x};
}

}  // namespace

void Shake::Describe(Fields<Shake>& fields) {
  fields.Optional("positionShakeAmount", &Shake::m_positionShakeAmount);
  fields.Optional("rotationShakeAmount", &Shake::m_rotationShakeAmount);
}

void Shake::Update() {
  // The jitter replaces the position instead of adding to it, so the object cannot wander off. An
  // amount of 0 leaves that part alone.
  if (m_positionShakeAmount > 0) Owner().SetLocalPosition(Jitter() * m_positionShakeAmount);
  if (m_rotationShakeAmount > 0) Owner().SetLocalEuler(Jitter() * m_rotationShakeAmount);
}

}  // namespace presentation
