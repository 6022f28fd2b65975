#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/foundation/singleton.h"
#include "engine/base/type_name.h"
#include "engine/render/picture.h"
#include "world/common.h"

namespace engine {
class Collider;
class Rig;
class Skin;
}  // namespace engine

namespace home {
class Hatchbot9000;
}

namespace world {

class PortableItem;
class Ship;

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
class Character final : public core::Singleton<Character> {
 public:
  /// After the input manager and the camera, ahead of all that uses it.
  static constexpr int ORDER = -80;
  static void Describe(Fields<Character>& fields);

  /// Gets the basket's slot to sit in, and whether the item shows there.
  using ItemParentCallback = std::function<void(Ref<Object> slot, bool isVisible)>;

  Event<> OnCharacterStopped;
  Event<> OnCharacterMoved;
  /// A scripted walk has arrived.
  Event<> OnCharacterInPosition;

  /// Plain locks do not nest, and are refused, as are plain releases, while a typed lock is held.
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
  void GetPushed(Vec3 dir, float strength);
  void EnterCruise(Ship& targetShip, Vec3 jumpPos, Callback onEveryoneAboard);
  void ExitCruise(Ship& currentShip, Callback onComplete);
  void WaitForHatchbot(home::Hatchbot9000& awaitedHatchbot);
  void EatFruit();
  /// Writes where it stands and, with overwriteScene, in which scene. Nothing is written during a trip.
  void Save(bool overwriteScene);

  Vec3 Position() const { return Owner().Position(); }
  Vec3 Heading() const;
  CharacterState State() const { return m_currentState; }
  bool IsAttacking() const { return m_currentState == CharacterState::STATE_ATTACK; }
  bool IsLocked() const { return m_currentState == CharacterState::STATE_LOCKED; }
  bool IsWalking() const { return m_currentState == CharacterState::STATE_WALK; }
  float CharVelocity() const { return m_moveSpeed; }
  Ref<Collider> GetCollider() const;
  const Rig& GetSkeletonData() const;
  std::shared_ptr<Skin> GetCurrentSkin() const;

  /// These do nothing in a scene without the creature.
  static void AddItemToBag(PortableItem& item, ItemParentCallback itemParentCallback);
  static void CatchItemToBag(Callback onCatch, PortableItem& item, ItemParentCallback itemParentCallback);
  static void AnimateItemAddToBackpack();
  static void SetSkin(std::shared_ptr<Skin> skin);
  static void SetThrowable(Picture targetSprite);
  /// Its object, or none.
  static Ref<Object> Transform() { return Instance() ? &Instance()->Owner() : nullptr; }

 private:
  void LockFor(const std::string& owner);
  void UnlockFor(const std::string& owner);

  CharacterState m_currentState = CharacterState::STATE_IDLE;
  float m_moveSpeed = 0;
};

}  // namespace world
