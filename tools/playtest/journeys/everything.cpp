#include "playtest/journeys/everything.h"

#include <array>
#include <set>

#include "app/game.h"
#include "core/foundation/home_config.h"
#include "core/saves/character/daily_bonus_data.h"
#include "core/saves/game_data.h"
#include "core/wallet/wallet.h"
#include "engine/scene/scenes.h"
#include "home/construction/upgrade.h"
#include "home/gifts/home_gift_box.h"
#include "home/gifts/one_time_gift.h"
#include "home/houses/home.h"
#include "home/houses/home_caretaker.h"
#include "minigames/jumper/jumper.h"
#include "minigames/spot/spot_correct.h"
#include "playtest/journeys/climbing.h"
#include "playtest/journeys/feeding.h"
#include "playtest/journeys/fighting.h"
#include "playtest/journeys/gardening.h"
#include "playtest/journeys/gifts.h"
#include "playtest/journeys/journeys.h"
#include "playtest/journeys/questing.h"
#include "playtest/journeys/spotting.h"
#include "playtest/journeys/tutorial.h"
#include "playtest/journeys/village.h"
#include "playtest/journeys/walking.h"
#include "presentation/widgets/price_tag.h"
#include "world/activities/activity.h"
#include "world/fights/egg_bailout.h"
#include "world/rewards/gem.h"
#include "world/side_activities/side_activity.h"
#include "world/tools/tool_hold_activity.h"

namespace playtest {
namespace {

using core::GameData;
using Status = core::ResidentData::ResidentStatus;

constexpr std::array<std::string_view, 4> ISLANDS = {"Jungle", "Desert", "Ice", "Fairytale"};
/// Trips to an island and back; the game is finished in far fewer.
constexpr int MOST_TRIPS = 200;
constexpr double HOUR = 60 * 60;
constexpr double DAY = 24 * HOUR;
constexpr float PRICE_POPUP_TIME = 0.8f;
constexpr int MOST_STEPS = 20;
constexpr float DIAMOND_FLIGHT_TIME = 1;
/// From this near, a diamond that was thrown out comes to the creature by itself, even from behind a bush. One that was
/// laid out is picked up by walking onto it.
constexpr float GEM_PULL = 4;
/// Where a child stands to open a box.
constexpr Vec3 IN_FRONT_OF_BOX{0, 0, -4};

bool IsIsland(std::string_view scene) { return std::ranges::find(ISLANDS, scene) != ISLANDS.end(); }

std::string SkinOf(const core::HomeAssignments& row) { return std::string(row.BabyRigSkinName); }

/// The menu, the first run, or a scene that the game left on: whatever it is, the child plays on from it.
void ComeIntoTheGame(Player& player) {
  const std::string scene = Scenes::Active().Name();
  if (scene != "Home" && scene != "Tutorial" && !IsIsland(scene)) StartPlaying(player);
  if (Scenes::Active().Name() == "Tutorial") PlayTheTutorial(player);
  WaitUntilFree(player);
}

void RaiseBabies(Player& player) {
  for (const core::HomeAssignments& row : core::HomeConfig::Assignments) {
    const std::string skin = SkinOf(row);
    if (RobotOf(skin)) {
      HatchEgg(player, skin);
      FeedAndGrow(player, skin);
    } else if (GameData::GetResidentData(skin)->Status() == Status::BABY) {
      WalkToPlot(player, skin);
      FeedAndGrow(player, skin);
    }
  }
}

void OpenGifts(Player& player) {
  if (const Ref<Object> diamond = FindObject("@InitialDiamond")) {
    WalkTo(player, diamond->Position() * Vec3(1, 0, 1));
    player.WaitUntil("the first diamond", [] { return !FindObject("@InitialDiamond"); });
  }
  for (const Ref<home::OneTimeGift>& gift : Scenes::FindComponents<home::OneTimeGift>()) {
    // The calendar's area opens on its third day.
    if (CanReach(gift->Owner().Position() + IN_FRONT_OF_BOX, 3)) OpenGiftBox(player, gift->Owner());
  }
  // A box counts down only while Home is open; one that is not ready yet will be by the next homecoming.
  for (const Ref<home::HomeGiftBox>& box : Scenes::FindComponents<home::HomeGiftBox>()) {
    if (box->IsReadyToOpen()) OpenGiftBox(player, box->Owner());
  }
}

/// Every house whose price the diamond bar holds, without a video.
void BuyHouses(Player& player) {
  for (const core::HomeAssignments& row : core::HomeConfig::Assignments) {
    const std::string skin = SkinOf(row);
    home::Home& plot = PlotOf(skin);
    if (plot.IsCompleted() || !plot.IsSufficientToBuy()) continue;
    WalkToPlot(player, skin);
    player.WaitUntil("the price to show", [&] { return plot.IsAvailableForUpgrade(); });
    player.Tap(plot.GetComponentInChildren<presentation::PriceTag>()->Owner());
    player.Wait(PRICE_POPUP_TIME);
    player.WaitUntil("the house to stand",
                     [&] { return static_cast<bool>(plot.GetComponentInChildren<home::HouseRenderer>()); });
    WaitUntilFree(player);
  }
}

void TendHome(Player& player) {
  OpenGifts(player);
  RaiseBabies(player);
  OpenGifts(player);
  BuyHouses(player);
}

/// Diamonds that are left lying about are walked to.
void CollectDiamonds(Player& player) {
  for (int tries = 0; const Ref<world::Gem> gem = Scenes::FindComponent<world::Gem>(); ++tries) {
    if (tries == MOST_STEPS) throw PlayFailure("a diamond cannot be picked up");
    WaitUntilFree(player);
    // It may have flown to the creature while the creature was busy.
    if (!gem) continue;
    const Vec3 spot = gem->Owner().Position() * Vec3(1, 0, 1);
    WalkTo(player, spot, {.within = CanReach(spot) ? 1 : GEM_PULL, .until = [gem] { return !gem; }});
    player.Wait(DIAMOND_FLIGHT_TIME);
  }
}

/// What the houses that are still to be built cost together.
int PriceOfTheRest() {
  int price = 0;
  for (const core::HomeAssignments& row : core::HomeConfig::Assignments) {
    const auto house = GameData::GetHouseData(row.HouseNumber);
    if (!house || house->currentTier == 0)
      price += home::Home::CheckForDiscount(core::HomeConfig::GetHousePrice(row.HouseNumber, 0));
  }
  return price;
}

/// A sign stands beside the game, and can be seen from anywhere near.
bool ShowsAGift(const world::Activity& game) {
  const Ref<Object> sign = FindObject(game.Owner().Path() + "/GiftSign");
  return sign && sign->IsActive() && sign->WorldScale().x > 0;
}

/// The next activity on offer that a child plays here: rescues, fights, gardens and the island's minigames; once the
/// diamonds are enough for every house, only the minigames that show a gift. A fight or a garden is on offer in every
/// part of each island on every visit, and doing it moves that part on to what it offers next time, gifts among them.
Ref<world::Activity> NextActivity(const std::set<std::string>& played) {
  const bool needsDiamonds = core::Wallet::Instance()->DiamondBalance() < PriceOfTheRest();
  for (const Ref<world::Activity>& activity : Scenes::FindComponents<world::Activity>()) {
    if (!activity->IsActivityWaiting() || played.contains(activity->Owner().Path())) continue;
    if (activity.As<world::Fighting>() || activity.As<world::ToolHoldActivity>()) return activity;
    const bool isGame = activity.As<minigames::Jumper>() || activity.As<minigames::SpotCorrect>();
    if (isGame && (needsDiamonds || ShowsAGift(*activity))) return activity;
  }
  return nullptr;
}

void PlayActivity(Player& player, const Ref<world::Activity>& activity) {
  if (const auto rescue = activity.As<world::EggBailout>()) {
    RescueEgg(player, *rescue);
  } else if (const auto fight = activity.As<world::Fighting>()) {
    WinFight(player, *fight);
  } else if (activity.As<world::ToolHoldActivity>()) {
    DoWatering(player, *activity);
  } else if (activity.As<minigames::Jumper>()) {
    BeginClimb(player, *activity);
    WinClimb(player);
  } else {
    BeginSpot(player, *activity);
    WinSpot(player);
  }
  CollectDiamonds(player);
}

void PlayIsland(Player& player) {
  std::set<std::string> played;
  while (const Ref<world::Activity> activity = NextActivity(played)) {
    played.insert(activity->Owner().Path());
    PlayActivity(player, activity);
  }
  CollectDiamonds(player);
  for (const Ref<world::SideActivity>& patch : Scenes::FindComponents<world::SideActivity>()) {
    if (patch->IsActivityReady()) HarvestPatch(player, *patch);
  }
  DoQuests(player);
  CollectDiamonds(player);
}

/// Off to the next island, as if after a break: of a day while the calendar still has eggs to give, so that its next
/// day is due, and else of an hour, so that the boxes at home have unwrapped themselves by the homecoming.
void Sail(Player& player, int trip) {
  player.MoveClock(GameData::GetDailyBonusData()->TakenAll() == 1 ? HOUR : DAY);
  SailTo(player, ISLANDS[static_cast<std::size_t>(trip) % ISLANDS.size()]);
}

}  // namespace

bool IsEverythingDone() {
  return std::ranges::all_of(core::HomeConfig::Assignments, [](const core::HomeAssignments& row) {
    const auto house = GameData::GetHouseData(row.HouseNumber);
    return house && house->currentTier > 0 && GameData::GetResidentData(SkinOf(row))->Status() == Status::GROWN;
  });
}

void PlayEverything(Player& player) {
  ComeIntoTheGame(player);
  for (int trip = 0; !IsEverythingDone(); ++trip) {
    if (trip == MOST_TRIPS) throw PlayFailure(fmt::format("the game is not finished after {} trips", trip));
    if (IsIsland(Scenes::Active().Name())) {
      PlayIsland(player);
      SailTo(player, "Home");
    }
    TendHome(player);
    if (!IsEverythingDone()) Sail(player, trip);
  }
}

}  // namespace playtest
