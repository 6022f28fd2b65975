#pragma once

/// A component hears of contacts by deriving from these interfaces. It must be enabled, and sit on the object of one of
/// the two colliders or on that of its body.
///
/// Contacts are found once a frame, before pointer events and Update, however the colliders came to overlap: by moving,
/// growing, appearing or getting a body. Exits are told first, then the rest in the order in which the colliders were
/// enabled. Both sides are told, whatever the first does about it. A contact ends without an exit when a collider or
/// body is disabled or destroyed, or a trigger switch makes it another kind of contact.
namespace engine {

class Collider;
class Collider2D;

/// For two colliders of which one at least is a trigger and one at least has a body.
template <class AnyCollider>
class BasicTriggerHandler {
 public:
  virtual ~BasicTriggerHandler() = default;

  virtual void TriggerEntered(AnyCollider& /*other*/) {}
  /// Every frame between the enter and the exit.
  virtual void TriggerStayed(AnyCollider& /*other*/) {}
  virtual void TriggerExited(AnyCollider& /*other*/) {}
};

/// For two solid colliders of which one at least has a body that is not kinematic.
template <class AnyCollider>
class BasicCollisionHandler {
 public:
  virtual ~BasicCollisionHandler() = default;

  virtual void CollisionEntered(AnyCollider& /*other*/) {}
  virtual void CollisionExited(AnyCollider& /*other*/) {}
};

using TriggerHandler = BasicTriggerHandler<Collider>;
using CollisionHandler = BasicCollisionHandler<Collider>;
using TriggerHandler2D = BasicTriggerHandler<Collider2D>;
using CollisionHandler2D = BasicCollisionHandler<Collider2D>;

}  // namespace engine
