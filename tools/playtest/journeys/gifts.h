#pragma once

#include "playtest/player.h"

/// Gift boxes at home, and the daily bonus.
namespace playtest {

/// Claims the day that is due and waits for the calendar to close. Nothing happens when none is open. Whatever waits
/// for the creature to be free calls this.
void ClaimDailyBonus(Player& player);

/// Walks up to a delivered box or a one-time gift, so that it is in view.
void WalkToGiftBox(Player& player, Ref<Object> box);
/// Walks there, waits until it is ready, opens it and takes everything in it.
void OpenGiftBox(Player& player, Ref<Object> box);
/// The last part of that: from the wrapped box on the overlay until the overlay has closed.
void UnwrapGift(Player& player);

}  // namespace playtest
