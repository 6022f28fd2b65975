#pragma once

#include "engine/assets/node.h"
#include "engine/base/math.h"

namespace engine {

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1) at its top right. Scenes write [x, y] or a name:
/// center, left, right, top, bottom, top-left, top-right, bottom-left, bottom-right.
struct Alignment {
  static Alignment FromNode(const Node& node);

  Vec2 share{0.5f};
};

/// The part of its parent that a UiRect holds on to, in shares of the parent's size: a point, or a span along which it
/// stretches. Scenes write an Alignment, [left, bottom, right, top], or a name: stretch, stretch-x, stretch-y,
/// top-stretch, bottom-stretch, left-stretch, right-stretch.
struct Anchor {
  static Anchor FromNode(const Node& node);

  Rect span{Vec2(0.5f), Vec2(0.5f)};
  /// False until a scene or a call has chosen it.
  bool isChosen = false;
  /// The point in the parent that the anchored position counts from. It is kept here so that it is copied with an
  /// object, whose local position already includes it.
  Vec2 origin{0};
};

}  // namespace engine
