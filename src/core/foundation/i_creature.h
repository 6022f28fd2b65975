#pragma once

#include "core/common.h"

namespace core {

/// The scene's creature as the floors below the world see it: what the camera follows, what the sounds and the holds
/// reach. The world's creature implements it and makes itself the current one as it becomes the scene's only one.
class ICreature {
 public:
  virtual ~ICreature() = default;

  /// None in a scene without the creature, and again once it is destroyed.
  static Ref<ICreature> Current() { return s_current; }
  /// Its object, or none.
  static Ref<Object> Transform() { return s_current ? s_object : Ref<Object>(); }

  /// For `MovementHold` alone: one more holder wants it still, and one of them lets go.
  virtual void Hold() = 0;
  virtual void LetGo() = 0;
  virtual float CharVelocity() const = 0;
  /// Writes where it stands and, with overwriteScene, in which scene. Nothing is written during a trip.
  virtual void Save(bool overwriteScene) = 0;

 protected:
  /// The reference dies with the component, so a destroyed creature is current no longer.
  static void SetCurrent(ICreature& creature, Component& component) {
    s_current = {&creature, component.Id()};
    s_object = component.Owner();
  }

 private:
  static inline Ref<ICreature> s_current;
  static inline Ref<Object> s_object;
};

}  // namespace core
