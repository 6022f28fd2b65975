/*
 * Wins fights by tapping enemies one at a time, walking closer when a throw would not reach.
 * Rescuing an egg is such a fight followed by waits for the egg and the creature.
 */
#include "playtest/journeys/fighting.h"

#include "engine/scene/scenes.h"
#include "playtest/journeys/walking.h"
#include "world/fights/egg_bailout.h"
#include "world/fights/enemy.h"

namespace playtest {
namespace {

constexpr float THROWING_DISTANCE = 11;
constexpr float TIME_BETWEEN_THROWS = 1;
constexpr int MAX_THROWS = 60;

}  // namespace

void WinFight(Player& player, world::Fighting& fight) {
  const Vec3 center = fight.Owner().Position();
  // Each pass counts towards the 60, walks and waits for a defeated enemy to leave the list
  // included.
  for (int throws = 0; !fight.Enemies().empty(); ++throws) {
    if (throws == MAX_THROWS) throw PlayFailure("could not win " + fight.Owner().Path());
    const Ref<world::Enemy> enemy = fight.Enemies().front();
    if (!enemy->IsDefeated()) {
      const Vec2 pixel = PixelOf(enemy->Owner());
      // The extra 2 is slack: a walk ends within 11, yet throwing goes on up to 13. An enemy off
      // screen brings the creature in to 5.5.
      if (IsOnScreen(pixel) && glm::distance(CreaturePosition(), center) < THROWING_DISTANCE + 2) {
        player.Tap(pixel);
      } else {
        WalkTo(player, center, {.within = IsOnScreen(pixel) ? THROWING_DISTANCE : THROWING_DISTANCE / 2});
        continue;
      }
    }
    player.Wait(TIME_BETWEEN_THROWS);
  }
}

void RescueEgg(Player& player, world::EggBailout& rescue) {
  WinFight(player, rescue);
  player.WaitUntil("the egg to break out", [&] { return rescue.IsActivityCompleted(); });
  WaitUntilFree(player);
}

void RescueIslandEggs(Player& player) {
  for (const Ref<world::EggBailout>& rescue : Scenes::FindComponents<world::EggBailout>()) {
    if (!rescue->IsActivityCompleted() && !rescue->IsActivityDisabled()) RescueEgg(player, *rescue);
  }
}

}  // namespace playtest
