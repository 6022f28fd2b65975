#pragma once

#include "engine/physics/contact_handlers.h"
#include "tutorial/common.h"

namespace engine {
class ParticleEmitter;
class SphereCollider;
}  // namespace engine

namespace tutorial {

class TutorialCharacter;

/// A ring on the ground where the creature has to go. Its trigger tells the step that owns it when the creature comes
/// in, leaves, and stops while inside.
class TutorialActiveArea final : public Component, public TriggerHandler {
 public:
  static void Describe(Fields<TutorialActiveArea>& fields);

  Event<TutorialCharacter&> OnCharacterEnteredArea;
  Event<> OnCharacterExitedArea;
  Event<> OnCharacterStoppedInArea;

  /// Its ring, its marker and its trigger may be absent. The marker, a picture of the ring on the ground, shows while
  /// the sparkles play.
  void Initialize();
  void Play();
  void Stop();

  Vec3 Position() const { return Owner().Position(); }
  float Radius() const;

 private:
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;

  void Character_OnStopped() { OnCharacterStoppedInArea.Raise(); }

  Ref<Object> m_marker;
  Ref<ParticleEmitter> m_ps;
  Ref<SphereCollider> m_col;
};

}  // namespace tutorial
