#pragma once

#include "play.h"
#include "tutorial/tutorial_baby.h"
#include "tutorial/tutorial_bottle.h"
#include "tutorial/tutorial_egg.h"
#include "tutorial/tutorial_hatching.h"

/// The first run's hatching, by finger, in its three moves.
namespace playtest {

/// Four taps a little apart, each one counted.
inline void TapTheEggOpen(Player& player, const tutorial::TutorialHatching& hatching) {
  const Object& egg = hatching.Egg()->Owner();
  for (int tap = 0; tap < 4; ++tap) {
    player.Tap(PixelOf(egg.Position() + Vec3(0, 1.3f, 0)));
    player.Wait(0.6f);
  }
}

/// Waits for the bottle and drags it to the baby's mouth.
inline void FeedTheBaby(Player& player, const tutorial::TutorialBaby& baby) {
  player.WaitUntil("the bottle", [&] { return baby.Bottle() != nullptr; });
  player.Wait(0.5f);
  player.Drag(PixelOf(baby.Bottle()->Owner().Position() + Vec3(0, 0.2f, 0)),
              PixelOf(baby.Owner().Position() + Vec3(0, 1.2f, 0)));
}

/// Waits for its wish to grow and taps it.
inline void GrowTheBaby(Player& player, const tutorial::TutorialBaby& baby) {
  player.WaitUntil("the wish to grow",
                   [&] { return baby.State() == tutorial::TutorialBaby::TutorialBabyState::GROWING; });
  player.Wait(1);
  player.Tap(PixelOf(baby.Owner().Position() + Vec3(0, 1.4f, 0)));
}

}  // namespace playtest
