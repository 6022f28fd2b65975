#pragma once

#include <vector>

#include "engine/input/pointer_handlers.h"
#include "engine/physics/contact_handlers.h"
#include "tutorial/common.h"

namespace engine {
class ParticleEmitter;
class Sprite;
}  // namespace engine

namespace tutorial {

class TutorialCharacter;

/// The heap of rocks across the path. Once its step begins, a tap makes the creature throw its bomb, and a bomb that
/// touches the rocks blasts them away.
class TutorialDestructibleRocks final : public Component, public ClickHandler, public TriggerHandler {
 public:
  static void Describe(Fields<TutorialDestructibleRocks>& fields);

  /// As a bomb touches them.
  Event<> OnDestroyed;

  /// Keeps the creature, and takes no taps until Begin.
  void Initialize(TutorialCharacter& character);
  void Begin();

  /// Where a bomb is aimed.
  Vec3 Position() const { return Owner().Position(); }

 private:
  void Clicked(const Pointer& pointer) override;
  void TriggerEntered(Collider& other) override;

  Routine FadeOut();

  Ref<ParticleEmitter> attentionParticles;
  float fadeDuration = 1;
  Ref<TutorialCharacter> m_character;
  Ref<Collider> m_col;
  std::vector<Ref<Sprite>> m_srs;
};

}  // namespace tutorial
