#pragma once

#include <functional>

#include "playtest/player.h"

namespace presentation {
class UIHint;
}

/// The first run, as a child who cannot read plays it.
namespace playtest {

/// From the menu, or from anywhere in the first run, to the first arrival at Home. It does what the hand shows (a tap
/// on what it taps, a drag where it swipes), and waits while nothing is shown. It fails when a hand points off the
/// screen or when the run stalls. Each hand that it follows is shown to `onHint` first.
void PlayTheTutorial(Player& player, const std::function<void(const presentation::UIHint&)>& onHint = {});

}  // namespace playtest
