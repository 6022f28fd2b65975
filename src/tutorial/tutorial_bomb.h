#pragma once

#include "tutorial/common.h"

namespace engine {
class ParticleEmitter;
}

namespace tutorial {

class TutorialCharacter;

/// The bomb that the beaten raccoon leaves behind. It pops up, flies into the creature's hand and is held there until
/// the creature throws it.
class TutorialBomb final : public Component {
 public:
  static void Describe(Fields<TutorialBomb>& fields);

  /// Sends it to the creature, if one is near.
  void Initialize();

 private:
  static constexpr float POP_DURATION = 0.5f;
  static constexpr float FLIGHT_DURATION = 0.5f;
  static constexpr float SEARCH_RADIUS = 100;

  void Created() override;

  void AttachToHand();

  Ref<ParticleEmitter> spiral;
  Ref<ParticleEmitter> starsArc;
  Vec3 initialScale{1};
  Ref<TutorialCharacter> character;
};

}  // namespace tutorial
