#pragma once

#include "engine/render/material.h"
#include "tutorial/tutorial_wall_slider.h"
#include "world/bag/portable_item.h"

namespace engine {
class SphereCollider;
}

namespace world {
class Bomb;
class CharacterAnimations;
class CharacterPath;
class ItemsBag;
class Projectile;
}  // namespace world

namespace tutorial {

class TutorialBomb;
class TutorialDestructibleRocks;
class TutorialEnemy;
class TutorialGround;

/// The creature of the first run. It walks where the child presses the ground, slides along walls, is shoved back by
/// the raccoon, throws a ball at the raccoon and a bomb at the rocks, and carries the rescued egg home in its basket.
/// The steps lead it with scripted walks. The back key asks to quit at any time.
class TutorialCharacter final : public Component {
 public:
  enum class State { DISABLED, APPEARING, IDLE, WALK, PUSHED, ATTACK, THROWBOMB };

  /// Near enough to a walk's target.
  static constexpr float ERR = 0.02f;
  static void Describe(Fields<TutorialCharacter>& fields);

  /// A walk has reached its target, or a throw at the raccoon begins.
  Event<> OnCharacterStopped;

  void Initialize();
  void Hide();
  /// Grows in, then takes taps.
  void Appear();
  void Activate();
  /// A walk there, as if the child had pressed that point, whether or not the ground is walkable.
  void GoTo(Vec3 pos);
  void PlayHappy();

  void ShowBag();
  void AddEggToBag(world::PortableItem& target, const world::ItemParentCallback& eggParentCallback);
  void AnimateItemAdding();
  void SaveItemsInBag();

  void Attack(TutorialEnemy& enemy);
  void ThrowBombAt(TutorialDestructibleRocks& target);
  /// The bomb that it now holds.
  void AttachBomb(TutorialBomb& bomb);
  void GetPushed(Vec3 dir, float strength);
  void StopFootstepSound();

  void Ground_OnTapDown(Vec3 worldPos);
  /// Empty by design: a walk starts on the finger's press, and its lifting changes nothing.
  void Ground_OnTapUp(Vec3) {}

  Vec3 Position() const { return Owner().Position(); }
  /// What follows the holding hand, or none.
  Ref<Object> HandPosition() const;
  /// Towards the target; zero on it.
  Vec3 Heading() const { return Normalized(m_targetPosition - Position()); }
  State CurrentState() const { return m_state; }

 private:
  void Update() override;

  void SetToIdle();
  void SetToWalk();
  void Walk();
  void BePushed();
  /// Where this frame's step towards the target ends, round walls.
  Vec3 NextPosition();
  void ReleaseBall(Vec3 releasePosition);
  void PlayHitSound();
  void PlayPushSound();
  Routine WaitUntilFinishedBeingHappy(float seconds);
  void WatchBackKey();

  Template<> targetMarkerPrefab;
  Material pathMaterial;
  Template<world::Projectile> projectilePrefab;
  Template<world::Bomb> bombPrefab;
  Ref<world::ItemsBag> itemsBag;
  Ref<world::CharacterAnimations> m_characterAnimations;
  /// None unless the scene names them: with every layer, the sweep would start inside the ground or the other walker.
  LayerMask wall{0};

  Ref<SphereCollider> m_col;
  Ref<TutorialGround> m_ground;
  Ref<world::CharacterPath> m_characterPath;
  Ref<TutorialEnemy> m_enemy;
  Ref<TutorialDestructibleRocks> m_throwTarget;
  Ref<TutorialBomb> m_tutorialBomb;
  TutorialWallSlider m_slider;
  State m_state = State::DISABLED;
  float m_moveSpeed = 0;
  Vec3 m_targetPosition{0};
};

}  // namespace tutorial
