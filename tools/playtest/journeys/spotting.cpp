/*
 * Plays the spot game through a Player's touches, from the walk into the playhouse to the win
 * popup's button. BeginSpot comes first, as the level steps need a running game. WinSpot repeats
 * ClearSpotLevel, which taps carriers through TapWalker until the round index moves on. The game's
 * state is read afresh between touches, and a wait whose condition does not come true in time ends
 * in a PlayFailure.
 */
#include "playtest/journeys/spotting.h"

#include "engine/physics/collider_2d.h"
#include "minigames/spot/spot_correct_controller.h"
#include "minigames/spot/spot_correct_diamond_award.h"
#include "minigames/spot/spot_enemy.h"
#include "playtest/journeys/fingers.h"
#include "playtest/journeys/gardening.h"
#include "playtest/journeys/walking.h"
#include "playtest/sight.h"
#include "world/activities/activity.h"

namespace playtest {
namespace {

using minigames::SpotCorrectController;
using minigames::SpotEnemy;

/// Well clear of the wings, which hide the stage's ends.
constexpr float STAGE_HALF_WIDTH = 6;
/// Where the tap area's middle is, above the walker's feet.
constexpr float TAP_HEIGHT = 0.95f;
/// For a fade or a popup's entrance.
constexpr float SETTLING_TIME = 1;
constexpr float FLIGHT_PATIENCE = 5;

Ref<SpotCorrectController> Game() { return SpotCorrectController::GetInstance(); }

// The limit is strict on both sides: a walker at x 5.9 or -5.9 will do, one at 6 or -6 will not.
bool IsTappable(const SpotEnemy& walker) {
  const Ref<Collider2D> area = walker.Collider();
  return walker.IsWalking() && area && area->IsActiveAndEnabled() &&
         std::abs(walker.Owner().Position().x) < STAGE_HALF_WIDTH;
}

Ref<SpotEnemy> FindWalker(bool isCarrier) {
  if (!Game()) return nullptr;
  for (const Ref<SpotEnemy>& walker : Game()->CurrentEnemies()) {
    if (walker->IsCorrectEnemy() == isCarrier && IsTappable(*walker)) return walker;
  }
  return nullptr;
}

}  // namespace

void BeginSpot(Player& player, world::Activity& playhouse) {
  BeginActivity(player, playhouse);
  player.WaitUntil("the walkers to set off", [] {
    if (!Game()) return false;
    const auto walkers = Game()->CurrentEnemies();
    return !walkers.empty() && walkers.front()->IsWalking();
  });
  player.Wait(SETTLING_TIME);
}

void TapWalker(Player& player, const Spotter& spotter, bool isCarrier) {
  for (;;) {
    player.WaitUntil(isCarrier ? "a carrier on the stage" : "a walker without a target on the stage",
                     [&] { return FindWalker(isCarrier) != nullptr; });
    const Ref<SpotEnemy> walker = FindWalker(isCarrier);
    player.Wait(spotter.thinkingTime);
    // Whoever thinks that long follows the walker with the eyes, but it may have left the stage meanwhile.
    if (!walker || !IsTappable(*walker) || walker->IsCorrectEnemy() != isCarrier) continue;
    // The height grows with the walker: at a scale of 2 the aim is 1.9 above its feet.
    const Vec3 middle = walker->Owner().Position() + Vec3(0, TAP_HEIGHT * walker->Owner().WorldScale().y, 0);
    // Counts on through all calls and levels, so each tap passes SlipOf a new number.
    static int taps = 0;
    player.Tap(PixelOf(middle) + SlipOf(taps++, spotter.miss));
    return;
  }
}

void ClearSpotLevel(Player& player, const Spotter& spotter) {
  const int level = Game()->RoundIndex();
  while (Game()->RoundIndex() == level) {
    const int before = Game()->CurrentLives();
    const auto carriers = std::ranges::count_if(Game()->CurrentEnemies(),
                                                [](const Ref<SpotEnemy>& walker) { return walker->IsCorrectEnemy(); });
    // With no carrier left in an unchanged round there is nothing to tap, only the round index to
    // wait for, and not for long.
    if (carriers == 0) {
      player.WaitUntil(
          "the last item to land", [&] { return Game()->RoundIndex() != level; }, FLIGHT_PATIENCE);
      break;
    }
    TapWalker(player, spotter, true);
    if (Game()->CurrentLives() < before) throw PlayFailure("a tap meant for a carrier cost a life");
  }
  player.WaitUntilShown("@SpotCorrectDiamondAward");
  player.Wait(SETTLING_TIME);
  player.Tap("@SpotCorrectDiamondAward");
  // The index has already moved on: after the last of 3 rounds it is 3, and no walkers follow.
  if (Game()->RoundIndex() >= Game()->RoundCount()) return player.WaitUntilShown("PopupWin/OkButton");
  // A walker alone is not enough: ClearSpotLevel would take a level without carriers for a
  // finished one and wait in vain for its end.
  player.WaitUntil("the next level's walkers", [] {
    const auto walkers = Game()->CurrentEnemies();
    return std::ranges::any_of(
        walkers, [](const Ref<SpotEnemy>& walker) { return walker->IsWalking() && walker->IsCorrectEnemy(); });
  });
}

void WinSpot(Player& player, const Spotter& spotter) {
  while (Game()->RoundIndex() < Game()->RoundCount()) ClearSpotLevel(player, spotter);
  player.WaitUntilShown("PopupWin/OkButton");
  player.Wait(SETTLING_TIME);
  player.Tap("PopupWin/OkButton");
  player.WaitUntil("the playhouse to close", [] { return !minigames::MinigameBase::Instance(); });
  WaitUntilFree(player);
}

}  // namespace playtest
