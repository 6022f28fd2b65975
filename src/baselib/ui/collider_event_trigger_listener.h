#pragma once

#include "baselib/common.h"

namespace baselib {

class ColliderEventChecker;

/// The presses on an object's 3D collider, as events with that object. OnClick comes at the press, just before OnDown.
/// OnEnter, OnExit and OnDragging are never raised.
class ColliderEventTriggerListener final : public Component {
 public:
  /// Adds a listener to the object, and a checker to the scene, where there is none.
  static ColliderEventTriggerListener& Get(Object& go);

  Event<Object&> OnClick;
  Event<Object&> OnDown;
  Event<Object&> OnEnter;
  Event<Object&> OnExit;
  Event<Object&> OnUp;
  Event<Object&> OnDragging;

 private:
  static inline Ref<ColliderEventChecker> mChecker;
};

}  // namespace baselib
