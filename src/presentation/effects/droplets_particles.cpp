/*
 * Draws one random speed per possible particle at the start, then each frame lowers every live
 * particle by the speed stored at its index.
 */
#include "presentation/effects/droplets_particles.h"

#include "engine/base/random.h"
#include "engine/particles/particle_emitter.h"

namespace presentation {

void DropletsParticles::Describe(Fields<DropletsParticles>& fields) {
  fields.Required("ps", &DropletsParticles::m_ps);
  fields.Optional("minVel", &DropletsParticles::m_minVel);
  fields.Optional("maxVel", &DropletsParticles::m_maxVel);
}

void DropletsParticles::Started() {
  static Random random = Random::ForRun("droplets");
  m_velocities.resize(m_ps->maxParticles);
  for (float& velocity : m_velocities) velocity = random.Range(m_minVel, m_maxVel);
}

void DropletsParticles::Update() {
  const std::span<Particle> particles = m_ps->Particles();
  // Speeds exist for maxParticles, while fewer particles may be alive, so the smaller count bounds
  // both arrays.
  for (std::size_t index = 0; index < std::min(particles.size(), m_velocities.size()); ++index) {
    particles[index].position.y -= m_velocities[index] * Time::Delta();
  }
}

}  // namespace presentation
