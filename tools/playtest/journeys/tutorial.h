#pragma once

#include <functional>

#include "playtest/player.h"

namespace presentation {
class UIHint;
}

/// The first run, as a child who cannot read plays it.
namespace playtest {

/// Looks at each hand before the child follows it, and says whether to go on.
using HintWatcher = std::function<bool(const presentation::UIHint&)>;

/// From the menu, or from anywhere in the first run, to the first arrival at Home. It does what the hand shows (a tap
/// on what it taps, a drag where it swipes), and waits while nothing is shown. It fails when a hand points off the
/// screen or when the run stalls. It stops early, in the first run, when the watcher says so.
void PlayTheTutorial(Player& player, const HintWatcher& watcher = {});

}  // namespace playtest
