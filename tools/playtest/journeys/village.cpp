/*
 * Buys houses and hatches eggs on the home island, with the player's walks and taps. A skin leads
 * to its plot or robot, and the work then goes in rounds that look at the game's state, act and
 * look again. Both kinds of rounds are bounded by MOST_TRIES, so a purchase or an egg that makes
 * no progress ends in a PlayFailure.
 */
#include "playtest/journeys/village.h"

#include "core/saves/home/resident_data.h"
#include "engine/scene/scenes.h"
#include "home/construction/upgrade.h"
#include "home/hatching/hatchbot9000.h"
#include "home/houses/home.h"
#include "home/houses/home_caretaker.h"
#include "home/houses/home_rendezvous.h"
#include "playtest/journeys/walking.h"
#include "presentation/widgets/price_tag.h"
#include "world/rewards/gem.h"

namespace playtest {

namespace {

using home::HatchbotState;

constexpr float CAMERA_TIME = 1;
constexpr float POPUP_TIME = 0.8f;
constexpr float TAP_INTERVAL = 0.6f;
constexpr int MOST_TRIES = 8;
/// From the door to beyond the plot's reach.
constexpr Vec3 OUT_OF_REACH{0, 0, -10.5f};

void TapPrice(Player& player, home::Home& plot) {
  player.Tap(plot.GetComponentInChildren<presentation::PriceTag>()->Owner());
  player.Wait(POPUP_TIME);
}

}  // namespace

home::Home& PlotOf(const std::string& skin) {
  const auto caretaker = home::HomeCaretaker::Instance();
  const auto plot = caretaker ? caretaker->GetOwnedHouse(skin) : nullptr;
  if (!plot) throw PlayFailure("there is no plot for " + skin);
  return *plot;
}

Ref<home::Hatchbot9000> RobotOf(const std::string& skin) {
  for (const auto& robot : Scenes::FindComponents<home::Hatchbot9000>()) {
    if (robot->Resident().skin == skin) return robot;
  }
  return nullptr;
}

void WalkToPlot(Player& player, const std::string& skin) {
  WalkTo(player, PlotOf(skin).GetComponentInChildren<home::HomeRendezvous>()->Owner().Position(), {.within = 2.5f});
  player.Wait(CAMERA_TIME);
}

void BuyHouse(Player& player, const std::string& skin) {
  home::Home& plot = PlotOf(skin);
  // A round either steps out of reach, taps the price, or also watches a video for diamonds. Each
  // uses up a try, so the ninth check fails if eight rounds have not completed the plot.
  for (int tries = 0; !plot.IsCompleted(); ++tries) {
    if (tries == MOST_TRIES || !plot.HouseIsAccessible()) throw PlayFailure(plot.Owner().name + " cannot be bought");
    WalkToPlot(player, skin);
    if (!plot.IsAvailableForUpgrade()) {
      // Leaves the plot, so that the next round's WalkToPlot enters it anew.
      WalkTo(player, plot.Owner().Position() + OUT_OF_REACH);
      continue;
    }
    TapPrice(player, plot);
    // Without the popup the tap may have paid, which the loop's condition finds out.
    if (!IsShown("@PopupGetDiamondsWatchAdBtn")) continue;
    player.Tap("@PopupGetDiamondsWatchAdBtn");
    player.WaitUntil("the popup to close", [] { return !FindObject("@PopupGetDiamonds"); });
    player.WaitUntil("the diamonds to be collected", [] { return !Scenes::FindComponent<world::Gem>(); });
  }
  player.WaitUntil("the house to stand",
                   [&] { return static_cast<bool>(plot.GetComponentInChildren<home::HouseRenderer>()); });
}

// Can start at any stage, as steps already behind the robot are skipped. The comparisons rely on
// the order of HatchbotState's values.
void HatchEgg(Player& player, const std::string& skin) {
  const Ref<home::Hatchbot9000> robot = RobotOf(skin);
  if (!robot) throw PlayFailure("no robot has the egg of " + skin);
  player.WaitUntil("the robot to dock", [&] { return robot->State() >= HatchbotState::Incubating; });
  if (robot->State() <= HatchbotState::IncubationComplete) WalkToPlot(player, skin);
  // Moves only the wall clock: an hour left passes without playing a frame. The wait below then
  // gives the robot frames in which to notice.
  if (robot->State() == HatchbotState::Incubating) player.MoveClock(robot->Resident().SecondsRemaining());
  player.WaitUntil("the egg to be ready", [&] { return robot->State() != HatchbotState::Incubating; });
  if (robot->State() == HatchbotState::IncubationComplete) player.Tap(robot->Owner());
  player.WaitUntil("the doors to open", [&] { return robot->State() == HatchbotState::Hatching; });
  // The robot may disappear as the egg hatches, so the reference is tested before each look at its
  // state.
  for (int taps = 0; robot && robot->State() == HatchbotState::Hatching; ++taps) {
    if (taps == MOST_TRIES) throw PlayFailure("the egg of " + skin + " does not hatch");
    player.Tap(robot->Owner());
    player.Wait(TAP_INTERVAL);
  }
}

}  // namespace playtest
