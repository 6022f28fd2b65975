/*
 * Plays a burst of particles, then pulls each towards the target at a speed that grows every
 * frame. Once the burst has had its time and all particles are near, it clears them and tells the
 * handlers.
 */
#include "presentation/effects/vacuum_particles.h"

#include "engine/particles/particle_emitter.h"

namespace presentation {

void VacuumParticles::Describe(Fields<VacuumParticles>& fields) {
  fields.Required("particles", &VacuumParticles::m_particles);
  fields.Optional("delay", &VacuumParticles::m_delay);
  fields.Optional("initialSpeed", &VacuumParticles::m_initialSpeed);
  fields.Optional("acceleration", &VacuumParticles::m_acceleration);
  fields.Optional("test", &VacuumParticles::m_test);
}

void VacuumParticles::EmitParticles(Callback onReached) {
  m_particles->StopAndClear();
  OnReached.Clear();
  OnReached.Add(std::move(onReached));
  m_currentTime = 0;
  m_isMoving = true;
  m_particles->Play();
}

void VacuumParticles::Update() {
  if (std::exchange(m_test, false)) EmitParticles();
  if (!m_isMoving) return;
  m_currentTime += Time::Delta();
  const bool haveArrived = PullParticles();
  // With a duration of 2 and a delay of 0.5, nothing ends before 2.5 seconds. The wait matters
  // because PullParticles also returns true while there are no particles.
  if (!haveArrived || m_currentTime < m_particles->duration + m_delay) return;
  // Cleared before the event, so that a burst started by a handler is not switched off again.
  m_isMoving = false;
  m_particles->StopAndClear();
  OnReached.Raise();
}

bool VacuumParticles::PullParticles() {
  const std::span<Particle> particles = m_particles->Particles();
  // The oldest particles die first, and take the first speeds with them.
  if (m_velocities.size() > particles.size()) {
    // With 5 speeds and 3 particles left, the first 2 speeds go and the rest keep their particles.
    m_velocities.erase(m_velocities.begin(), m_velocities.end() - std::ssize(particles));
  }
  m_velocities.resize(particles.size(), m_initialSpeed);

  const Vec3 target = Owner().LocalPosition();
  const auto hasArrived = [&](const Particle& particle) {
    // The limit is a squared distance: 1000 means about 31.6 units.
    return SquaredLength(particle.position - target) < MIN_DISTANCE_SQR;
  };
  for (std::size_t index = 0; index < particles.size(); ++index) {
    Particle& particle = particles[index];
    float& speed = m_velocities[index];
    if (!hasArrived(particle)) particle.position = MoveTowards(particle.position, target, speed * Time::Delta());
    speed += m_acceleration * Time::Delta();
  }
  return std::ranges::all_of(particles, hasArrived);
}

}  // namespace presentation
