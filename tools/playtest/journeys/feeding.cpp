/*
 * Looks after a baby by what its thought bubble shows. A food wish is met by dragging the item of
 * the same name from the bar onto the baby, and a wish to grow by tapping it. The full path waits
 * for hatching, feeds if needed, taps, and ends once the saved resident is grown.
 */
#include "playtest/journeys/feeding.h"

#include "core/saves/game_data.h"
#include "engine/assets/enum_names.h"
#include "home/babies/baby_wuffet.h"
#include "home/babies/baby_wuffet_animations.h"
#include "home/babies/baby_wuffet_thought_bubble.h"
#include "home/food/ui_food_item_ad_lock.h"
#include "playtest/journeys/walking.h"

namespace playtest {
namespace {

using home::BabyWuffet;
using home::BabyWuffetWish;

/// For a food to pop up on the bar.
constexpr float SETTLE_TIME = 0.4f;
constexpr float CARRY_TIME = 0.4f;

}  // namespace

Ref<BabyWuffet> FindBaby(std::string_view skin) {
  for (const Ref<Object>& object : Object::FindAll("Baby")) {
    const Ref<BabyWuffet> baby = object->GetComponent<BabyWuffet>();
    // Babies share one object name, so the skin worn tells them apart.
    if (baby && baby->GetComponent<home::BabyWuffetAnimations>()->Skin() == skin) return baby;
  }
  return nullptr;
}

BabyWuffetWish WishOf(const BabyWuffet& baby) {
  return baby.GetComponentInChildren<home::BabyWuffetThoughtBubble>()->CurrentShowingWish();
}

void GiveFood(Player& player, std::string_view food, const BabyWuffet& baby) {
  player.WaitUntilShown(food);
  player.Wait(SETTLE_TIME);
  player.Press(food);
  // The long drag aims at where the baby stands now; a second one of 0.05 seconds corrects the aim
  // before the finger lifts.
  player.MoveTo(baby.Owner(), CARRY_TIME);
  // It may have walked on meanwhile.
  player.MoveTo(baby.Owner(), CARRY_TIME / 8);
  player.Release();
}

void GrantWish(Player& player, const BabyWuffet& baby) {
  // A wish counts as food only if its name parses as a FoodType; that name then finds the item on
  // the bar.
  player.WaitUntil("a wish for food", [&] { return ParseEnum<home::FoodType>(EnumName(WishOf(baby))).has_value(); });
  const std::string_view food = EnumName(WishOf(baby));
  player.WaitUntilShown(food);
  if (const auto lock = FindObject(food)->GetComponentInChildren<home::UIFoodItemAdLock>()) {
    player.Wait(SETTLE_TIME);
    // The outcome has to be set before the tap that starts the video.
    player.SetVideoOutcome(platform::VideoOutcome::Paid);
    player.Tap(food);
    player.WaitUntil("the food's lock to open", [&] { return !lock; });
  }
  GiveFood(player, food, baby);
  player.WaitUntil(
      "the baby to take its food", [&] { return WishOf(baby) == BabyWuffetWish::None; }, 1);
}

void FeedAndGrow(Player& player, std::string_view skin) {
  player.WaitUntil("the baby to hatch", [&] { return static_cast<bool>(FindBaby(skin)); });
  const BabyWuffet& baby = *FindBaby(skin);
  // A baby that already wishes to grow has had its meal and goes straight to the tap.
  if (WishOf(baby) != BabyWuffetWish::Grow) GrantWish(player, baby);
  player.WaitUntil("the meal to end", [&] { return WishOf(baby) == BabyWuffetWish::Grow; });
  player.Tap(baby.Owner());
  const auto resident = core::GameData::GetResidentData(std::string(skin));
  player.WaitUntil("the baby to grow up", [&] { return resident->Status() == BabyWuffet::ResidentStatus::GROWN; });
  WaitUntilFree(player);
}

}  // namespace playtest
