#pragma once

#include <string>

#include "engine/physics/contact_handlers.h"
#include "tutorial/common.h"

namespace engine {
class Animator;
class Body;
class SphereCollider;
}  // namespace engine

namespace presentation {
class UIHint;
}

namespace tutorial {

class TutorialCharacter;

/// A pickup of the first run. It falls onto the ground with a hand tapping on it, and when the creature stops on it,
/// it flies to its bar and pays.
class TutorialReward : public Component, public TriggerHandler, public CollisionHandler {
 public:
  static constexpr float HINT_WAIT = 3.0f;

  static void Describe(Fields<TutorialReward>& fields);

  /// Paid out; the pickup is gone after this.
  Event<> OnCollected;

  /// Takes its parts and shows the hand.
  void Initialize();
  void CreateUIHint();
  void DestroyUIHint();

  /// Where it flies when collected, in the world.
  virtual Vec3 FlyTargetPosition() const { return Vec3(0); }
  virtual void OnCharacterStopped();
  virtual void OnRewardAdded();

  Ref<presentation::UIHint> Hint() const { return m_UIHint; }
  bool HasLanded() const;

 private:
  void Update() override;
  void CollisionEntered(Collider& other) override;
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;

  void PlayHint();

  Ref<Object> m_transform;
  Ref<Animator> m_animator;
  Ref<Body> m_rb;
  Ref<SphereCollider> m_col;
  LayerMask m_mask;
  std::string m_UIHintLocation = "Hints/UIHint";
  Template<presentation::UIHint> m_UIHintPrefab;
  Ref<presentation::UIHint> m_UIHint;
  Ref<TutorialCharacter> m_char;
};

}  // namespace tutorial
