#pragma once

#include "engine/tween/tween_target.h"

namespace engine {

/// A component's colour or alpha, to be read and written for as long as that component lives.
template <class Value>
struct ColorSlot {
  Ref<Component> owner;
  Value* value = nullptr;

  explicit operator bool() const { return static_cast<bool>(owner); }
};

/// The target's own `color` field if it has one, else that of its object's first graphic or renderer with one.
ColorSlot<Color> FindColor(const TweenTarget& target);
/// The same for the alpha, where a canvas group comes before the object's graphics.
ColorSlot<float> FindAlpha(const TweenTarget& target);

}  // namespace engine
