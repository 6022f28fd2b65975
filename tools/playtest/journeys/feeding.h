#pragma once

#include <string_view>

#include "home/babies/baby_wuffet_wish.h"
#include "playtest/player.h"

namespace home {
class BabyWuffet;
}

/// Looking after the babies at home.
namespace playtest {

/// None while that creature has not hatched.
Ref<home::BabyWuffet> FindBaby(std::string_view skin);
/// What its bubble shows.
home::BabyWuffetWish WishOf(const home::BabyWuffet& baby);

/// Carries a food of the bar, such as "Bottle", to wherever the baby is by then.
void GiveFood(Player& player, std::string_view food, const home::BabyWuffet& baby);
/// Waits for a baby in view to wish for food and gives it that, after a video if the food is locked.
void GrantWish(Player& player, const home::BabyWuffet& baby);
/// Feeds an infant that is in view or about to hatch, taps it, and returns with it grown and the creature free.
void FeedAndGrow(Player& player, std::string_view skin);

}  // namespace playtest
