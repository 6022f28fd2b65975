#pragma once

#include "engine/scene/template.h"
#include "home/common.h"
#include "world/eggs/egg_base.h"

namespace engine {
class ParticleEmitter;
}

namespace home {

/// The egg inside a robot, which cracks a little more with each tap until it hatches. It must have no collider: the
/// robot passes its taps on.
class HatchBot9000Egg final : public world::EggBase {
 public:
  static void Describe(Fields<HatchBot9000Egg>& fields);

  /// Some robot's egg has become the only thing to tap.
  static inline Event<> OnInteractionStarted;
  Event<> OnHatch;

  void InitializeInBot();
  void BeginHatching(Callback onHatchComplete);
  void TryHatch(Vec3 tapPosition);
  void Hatch();
  void Crack();

 private:
  static constexpr int MAX_CRACKS_COUNT = 4;
  static constexpr float CRACK_COOLDOWN = 0.5f;

  void Update() override;
  Routine HatchSequence();

  Template<ParticleEmitter> m_tapParticles;
  Template<ParticleEmitter> m_hatchParticles;
  int m_currentCrack = 0;
  /// Since the last tap that counted.
  float m_currentCrackTime = CRACK_COOLDOWN;
  bool m_hatchStarted = false;
};

}  // namespace home
