#pragma once

namespace engine {

class ParticleEmitter;

/// For an enabled component beside a solid collider that wants to know when particles hit it.
class ParticleHitHandler {
 public:
  virtual ~ParticleHitHandler() = default;

  /// Once for each emitter in a frame in which any of its particles hit, after LateUpdate.
  virtual void ParticlesHit(ParticleEmitter& emitter) = 0;
};

}  // namespace engine
