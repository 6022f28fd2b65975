#pragma once

#include "engine/rig/rig_renderer.h"
#include "engine/skeleton/rig_tracks.h"
#include "minigames/common.h"

namespace minigames {

/// Plays the animation once on track 0, and waits for its length, or until another animation clears `isAnimating`.
inline Until PlayedOnce(RigRenderer& rig, const std::string& animName, const bool& isAnimating) {
  const auto entry = rig.Tracks().Play(0, animName, false);
  const float length = entry ? entry->Duration() : 0;
  return Until([&isAnimating, length, time = 0.0f]() mutable {
    if (!isAnimating || time >= length) return true;
    time += Time::Delta();
    return false;
  });
}

}  // namespace minigames
