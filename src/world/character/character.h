#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/foundation/i_creature.h"
#include "core/foundation/singleton.h"
#include "engine/base/type_name.h"
#include "engine/render/material.h"
#include "engine/render/picture.h"
#include "world/bag/portable_item.h"
#include "world/character/character_thrower.h"
#include "world/character/character_travel.h"
#include "world/character/obstacle_slider.h"
#include "world/rewards/reward_collector.h"

namespace engine {
class Collider;
class ParticleEmitter;
struct Rig;
class Skin;
}  // namespace engine

namespace world {

class CharacterAnimations;
class CharacterPath;
class ItemsBag;

enum class CharacterState {
  STATE_IDLE,
  STATE_WALK,
  STATE_LOCKED,
  STATE_ATTACK,
  STATE_PUSHED,
  STATE_USING_ABILITY,
  STATE_UNLOCKING_MOVEMENT,
  STATE_GETTING_TO_POSITION,
};

/// The player's creature, one to a scene. It walks where the player taps; everything else stops, moves and frees it
/// through the locks and scripted walks here.
class Character final : public core::Singleton<Character>, public core::ICreature, public RewardCollector {
 public:
  /// After the input manager and the camera, ahead of all that uses it.
  static constexpr int ORDER = -80;
  static constexpr float MAX_ATTACK_RANGE = 19.5f;
  static void Describe(Fields<Character>& fields);

  /// A walk has ended or is blocked, or a throw begins.
  Event<> OnCharacterStopped;
  Event<> OnCharacterMoved;
  /// A scripted walk has arrived.
  Event<> OnCharacterInPosition;

  /// Plain locks do not nest, and are refused, as are plain releases, while a typed lock is held. A plain release
  /// leaves the creature still while a `MovementHold` holds it.
  void LockMovement();
  void UnlockMovement();
  /// A lock that only the same type can release.
  template <class T>
  void LockMovementStrict() {
    LockFor(TypeName<T>());
  }
  template <class T>
  void UnlockMovementStrict() {
    UnlockFor(TypeName<T>());
  }

  /// Runs straight there, through anything. It stays locked on arrival, until the caller releases it.
  void GoToPosition(Vec3 target);
  /// A walk at the fastest pace, round obstacles, that taps cannot steer.
  void RunTo(Vec3 target);
  void JumpTo(Vec3 fromPos, Vec3 targetPos, Callback onTargetReached);
  void GetPushed(Vec3 dir, float strength);
  /// Stands still until the robot raises onPickup.
  void WaitForHatchbot(Component& awaitedHatchbot, Event<>& onPickup);
  void EatFruit();
  /// Empty by design: the creature has no happy pose, and each footstep plays out to its end (unlike the first run's
  /// creature, which stops its own).
  void BeHappy() {}
  void StopFootstepSound() {}

  void EnterCruise(Ship& targetShip, Vec3 jumpPos, Callback onEveryoneAboard) {
    m_travel.EnterCruise(targetShip, jumpPos, std::move(onEveryoneAboard));
  }
  void ExitCruise(Ship& currentShip, Callback onComplete) { m_travel.ExitCruise(currentShip, std::move(onComplete)); }
  void SetInitialPosition() { m_travel.SetInitialPosition(); }
  void Save(bool overwriteScene) override { m_travel.Save(overwriteScene); }

  Vec3 Position() const { return Owner().Position(); }
  Vec3 Heading() const { return Normalized(m_targetPosition - Position()); }
  CharacterState State() const { return m_currentState; }
  bool IsAttacking() const { return m_currentState == CharacterState::STATE_ATTACK; }
  bool IsLocked() const { return m_currentState == CharacterState::STATE_LOCKED; }
  bool IsWalking() const { return m_currentState == CharacterState::STATE_WALK; }
  /// Taps start nothing.
  bool IsInputLocked() const { return m_isInputLocked; }
  float CharVelocity() const override { return m_moveSpeed; }
  Ref<Collider> GetCollider() const;
  const Rig& GetSkeletonData() const;
  std::shared_ptr<Skin> GetCurrentSkin() const;

  /// These do nothing in a scene without the creature.
  static void AddItemToBag(PortableItem& item, const ItemParentCallback& itemParentCallback);
  static void CatchItemToBag(Callback onCatch, PortableItem& item, const ItemParentCallback& itemParentCallback);
  static void AnimateItemAddToBackpack();
  /// `originPos` becomes the place where the item showed, if it did.
  static void RemoveItemFromBag(const PortableRecord& item);
  static void RemoveItemFromBag(const PortableRecord& item, Vec3& originPos);
  static void SetSkin(std::shared_ptr<Skin> skin);
  static void SetThrowable(Picture targetSprite);

  void Created() override;

 private:
  friend class CharacterThrower;
  friend class CharacterTravel;

  void Started() override;
  void Update() override;
  void ApplicationPaused(bool) override { Save(true); }

  void LockFor(const std::string& owner);
  void UnlockFor(const std::string& owner);
  /// Only through the holds, which reach it as `core::ICreature`.
  void Hold() override;
  void LetGo() override;
  void Stop();
  void Free();
  void SetToIdle();
  void WaitForInput();
  void CheckInput();
  void WalkAtPace(int tapCount);
  void Walk();
  void BePushed();
  void GetToPosition();
  void Step();
  void StopIfBlocked();
  void HatchbotPickedUp();

  Template<> m_targetMarkerPrefab;
  Material m_pathMaterial;
  Template<Projectile> m_projectilePrefab;
  Template<Bomb> m_bombPrefab;
  Template<ParticleEmitter> m_eatParticlesPrefab;
  Ref<ItemsBag> m_itemsBag;
  Ref<CharacterAnimations> m_characterAnimations;

  Ref<CharacterPath> m_characterPath;
  CharacterThrower m_thrower{*this};
  CharacterTravel m_travel{*this};
  ObstacleSlider m_slider;

  CharacterState m_currentState = CharacterState::STATE_IDLE;
  /// The highest of this walk, so that the pace never drops.
  int m_currentTapCount = 0;
  float m_moveSpeed = 0;
  float m_lastUsedPitch = 1;
  Vec3 m_targetPosition{0};
  Vec3 m_lastMovePos{0};
  bool m_isInputLocked = false;
  /// A plain lock, or a scripted walk, waits for its `UnlockMovement`.
  bool m_isPlainLocked = false;
  /// Of `MovementHold`s.
  int m_holds = 0;
  /// Empty without a typed lock.
  std::string m_lockedType;
  /// The robot being waited for, and its event while it lives.
  Ref<Component> m_awaitedHatchbot;
  Event<>* m_awaitedPickup = nullptr;
};

}  // namespace world
