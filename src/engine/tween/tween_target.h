#pragma once

#include "engine/scene/component.h"

namespace engine {

/// What a tween works on and ends with: an object, or a component and thereby its object. A reference, a pointer and a
/// Ref to either all convert to it, so `this` will do.
struct TweenTarget {
  /// Nothing: a value tween or delayed call without a target outlives scenes.
  TweenTarget(std::nullptr_t = nullptr) {}
  TweenTarget(Object& target) : object(target) {}
  TweenTarget(Component& target) : object(target.Owner()), component(target) {}
  template <class T>
  TweenTarget(T* target) : TweenTarget(Ref<T>(target)) {}
  /// A reference that is none counts as a destroyed target.
  template <class T>
  TweenTarget(const Ref<T>& target) {
    if (target) *this = TweenTarget(*target);
    isMissing = !target;
  }

  bool IsGone() const { return isMissing || HasDied(object.Id()) || HasDied(component.Id()); }

  Ref<Object> object;
  Ref<Component> component;
  bool isMissing = false;

 private:
  static bool HasDied(EntityId id) { return id != EntityId{} && !id.IsAlive(); }
};

}  // namespace engine
