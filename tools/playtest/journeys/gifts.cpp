/*
 * Plays the daily calendar and the gift boxes by tapping what the scene shows, with a wait for
 * each animation before the next tap. OpenGiftBox walks up, taps the box and hands over to
 * UnwrapGift, which works on the overlay alone. No state is kept here: each step looks its target
 * up in the scene afresh.
 */
#include "playtest/journeys/gifts.h"

#include "core/scene_flow/loading_canvas.h"
#include "engine/scene/scenes.h"
#include "home/daily_bonus/daily_bonus_claim_button.h"
#include "home/daily_bonus/daily_bonus_panel.h"
#include "home/gifts/gift_award_ui.h"
#include "home/gifts/gift_box_overlay.h"
#include "home/gifts/home_gift_box.h"
#include "playtest/journeys/walking.h"

namespace playtest {
namespace {

using home::DailyBonusPanel;

constexpr float LONGEST_BOX_WAIT = 310;
constexpr float BOX_ARRIVAL_TIME = 0.7f;
constexpr float AWARD_FLIGHT_TIME = 1;

Ref<Object> DueDay() {
  for (const auto& day : Scenes::FindComponents<home::DailyBonusClaimButton>()) {
    if (day->IsAvailable() && day->HasFinishedAppearing()) return day->Owner();
  }
  return nullptr;
}

Ref<Object> NextAward() {
  for (const auto& award : Scenes::FindComponents<home::GiftAwardUI>()) {
    if (!award->IsTaken()) return award->Owner();
  }
  return nullptr;
}

bool IsUnwrapping() { return Scenes::FindComponent<home::GiftBoxOverlay>()->IsOpen(); }

}  // namespace

void ClaimDailyBonus(Player& player) {
  if (!DailyBonusPanel::IsShowing()) return;
  // A calendar that has just been claimed is still showing while it closes, and has no day due.
  player.WaitUntil("the day that is due", [] {
    return !DailyBonusPanel::IsShowing() || (DueDay() && !core::LoadingCanvas::IsOverlayPresent());
  });
  // The wait also ends when the panel goes, and DueDay may then be null, which must not be
  // dereferenced.
  if (!DailyBonusPanel::IsShowing()) return;
  player.Tap(*DueDay());
  player.WaitUntil("the calendar to close", [] { return !DailyBonusPanel::IsShowing(); });
}

void WalkToGiftBox(Player& player, Ref<Object> box) {
  constexpr Vec3 IN_FRONT{0, 0, -4};
  WaitUntilFree(player);
  WalkTo(player, box->Position() + IN_FRONT, {.within = 3});
  player.Wait(1);
}

void OpenGiftBox(Player& player, Ref<Object> box) {
  WalkToGiftBox(player, box);
  // A gift without this component has no readiness to wait for and is tapped at once.
  if (const auto delivered = box->GetComponent<home::HomeGiftBox>())
    player.WaitUntil(
        "the box to be ready", [&] { return delivered->IsReadyToOpen(); }, LONGEST_BOX_WAIT);
  player.Tap(*box);
  UnwrapGift(player);
}

void UnwrapGift(Player& player) {
  player.WaitUntil("the gift to fly in", IsUnwrapping, 1);
  player.Wait(BOX_ARRIVAL_TIME);
  player.Tap("GiftVeil");
  // Also ends if the overlay closes with no award to take; the loop below then has nothing to do.
  player.WaitUntil("the box to open", [] { return NextAward() || !IsUnwrapping(); });
  player.Wait(AWARD_FLIGHT_TIME);
  while (const Ref<Object> award = NextAward()) {
    player.Tap(*award);
    // The award must count as taken before the next look, or NextAward would return it again and
    // it would be tapped twice.
    player.WaitUntil(
        "the award to be taken", [&] { return NextAward() != award; }, 1);
  }
  player.WaitUntil("the overlay to close", [] { return !IsUnwrapping(); });
}

}  // namespace playtest
