#pragma once

#include <functional>

namespace engine {

/// The stages of one frame, in order.
enum class Phase {
  /// Messages from outside, finished requests, scene swaps.
  Begin,
  /// This frame's touches and keys become visible.
  Input,
  FixedUpdate,
  Physics,
  Pointer,
  Update,
  Tweens,
  Routines,
  /// Rigs, animators and what follows their bones.
  Animation,
  LateUpdate,
  /// Canvases, scroll views and layout groups.
  Layout,
  Particles,
  /// Visibility and sound catch up with the frame's state.
  Present,
  EndOfFrame,
  /// Destroyed objects go.
  Cleanup,
};

/// Advances the game's logic. Drawing is no part of it: a frame is the same whether or not anyone looks.
class Loop {
 public:
  /// Adds a module's work to every frame, after what that phase already holds.
  static void Add(Phase phase, std::function<void()> work);
  /// Adds work that runs ahead of every phase.
  static void AddBetweenPhases(std::function<void()> work);
  /// Runs the work once, at the beginning of the next frame. Any thread may call this.
  static void Post(std::function<void()> work);

  /// One frame of 1/60 s.
  static void Step();
};

}  // namespace engine
