#pragma once

#include "engine/physics/contact_handlers.h"
#include "world/common.h"

namespace engine {
class ParticleEmitter;
}

namespace world {

/// The sphere round an exit or a quest. It tells when the creature enters, and again when it collects keys inside.
class ActiveArea final : public Component, public TriggerHandler {
 public:
  Event<> OnCharEntered;

  /// Until then it has no particles and no radius.
  void Initialize();
  /// Closing it also stops its particles.
  void SetAreaEnabled(bool isEnabled);

  bool IsCharInRange() const { return m_charInRange; }
  float Radius() const { return m_radius; }

  /// Only while it is open.
  void PlayParticles();
  /// Only while the creature is inside as well.
  void TryPlayParticles();
  void StopParticles();
  void Play();

 private:
  void Created() override;
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;

  void KeysCollected();

  Ref<ParticleEmitter> m_ps;
  float m_radius = 0;
  bool m_charInRange = false;
  bool m_isAreaEnabled = true;
};

}  // namespace world
