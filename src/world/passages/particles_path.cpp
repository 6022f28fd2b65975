/*
 * Runs an emitter from a starting point to a target and leaves prints on the way. ShowPath resets
 * the trail and starts tracking, Update moves it and alternates the two feet, and on arrival the
 * callback runs and the trail returns to its start.
 */
#include "world/passages/particles_path.h"

#include "engine/particles/particle_emitter.h"
#include "presentation/effects/rotator_towards_target.h"

namespace world {
namespace {

/// The squared distance that counts as having arrived.
constexpr float DIST_ERROR = 0.1f;

}  // namespace

void ParticlesPath::Describe(Fields<ParticlesPath>& fields) {
  fields.Optional("pathSpeed", &ParticlesPath::m_pathSpeed);
  fields.Optional("distanceBetweenSteps", &ParticlesPath::m_distanceBetweenSteps);
}

void ParticlesPath::Created() {
  m_firstFoot = GetComponent<ParticleEmitter>();
  // The object must have a child with an emitter on it, as neither is checked.
  m_secondFoot = Owner().Child(0).GetComponent<ParticleEmitter>();
  m_rotator = GetComponent<presentation::RotatorTowardsTarget>();
}

void ParticlesPath::ShowPath(Ref<Object> target, Vec3 originPosition, Callback onTargetReached) {
  m_onTargetReached = std::move(onTargetReached);
  m_targetTransform = target;
  m_targetPosition = target->Position();
  // Both begin at the origin, so the first print falls one step away from it and not on it.
  m_initPos = m_initDistancePos = originPosition;
  Owner().SetPosition(originPosition);
  ClearPrints();
  m_isTracking = true;
  m_rotator->StartRotating(target);
}

void ParticlesPath::HidePath() {
  m_isTracking = false;
  ClearPrints();
}

void ParticlesPath::RotateTowardsTarget(Particle& particle) const {
  const Vec3 angles = ToEuler(LookRotation(m_initPos - m_targetPosition));
  particle.angle = angles.y;
  Log::Info("{}", angles);
}

void ParticlesPath::Update() {
  if (!m_isTracking) return;
  const Vec3 position = MoveTowards(Owner().Position(), m_targetPosition, m_pathSpeed * Time::Delta());
  Owner().SetPosition(position);
  // With the defaults, a frame of 0.02 s moves the trail 10 * 0.02 = 0.2 units, so a print is made
  // about every fifth frame.
  if (glm::distance(position, m_initDistancePos) >= m_distanceBetweenSteps) {
    m_initDistancePos = position;
    (m_isFirstStep ? m_firstFoot : m_secondFoot)->Emit(1);
    m_isFirstStep = !m_isFirstStep;
  }
  // Both sides are squared: 0.1 means within about 0.32 units of the target.
  if (SquaredLength(m_targetTransform->Position() - position) > DIST_ERROR) return;
  // A new ShowPath has to wait until this callback has returned, because the lines below stop the
  // tracking and move the trail back.
  if (m_onTargetReached) m_onTargetReached();
  m_isTracking = false;
  Owner().SetPosition(m_initPos);
  m_rotator->StopRotating();
}

void ParticlesPath::ClearPrints() const { m_firstFoot->Clear(); }

}  // namespace world
