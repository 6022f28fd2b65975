/*
 * Passes a canvas emitter's particles to the draw list in the object's own coordinates.
 */
#include "engine/particles/particle_graphic.h"

#include "engine/particles/particle_emitter.h"

namespace engine {

void ParticleGraphic::Draw(DrawList& list, Color tint) const {
  const Ref<ParticleEmitter> emitter = GetComponent<ParticleEmitter>();
  if (!emitter || !emitter->m_isInCanvas) return;
  const Mat4& toWorld = Owner().WorldMatrix();
  if (!emitter->isInWorld) {
    emitter->AddParticles(list, Mat4(1), Quat(), tint);
  } else if (glm::determinant(toWorld) != 0) {
    // World positions are brought back by the inverse, which a matrix flattened by a scale of 0
    // lacks.
    emitter->AddParticles(list, glm::inverse(toWorld), Quat(), tint);
  }
}

}  // namespace engine
