#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/curve.h"

namespace engine {

/// One clip of an Animator, and how it is entered and left.
struct AnimatorState {
  static void Describe(Fields<AnimatorState>& fields);

  /// In seconds.
  float length = 1;
  bool loop = false;
  /// Starts at a moment of its own, so that neighbours do not move in step.
  bool startsAnywhere = false;
  /// The trigger that enters it, from any state.
  std::string trigger;
  /// The state that follows its end; with none, it holds its last pose.
  std::string next;
  /// Curves over the clip, from time 0 to 1, by "channel" or "Child/Path.channel". The channels work from the pose
  /// that the object had when the state began: x, y, z and rotateX, rotateY, rotate (about z) add to it;
  /// scale, scaleX, scaleY and alpha multiply it.
  std::vector<std::pair<std::string, Curve>> keys;
  /// Calls by their time in the clip, from 0 to 1: `{0.4: {call: DiamondChest.SpawnBonuses}}`.
  std::vector<std::pair<float, Event<>>> events;
};

}  // namespace engine
