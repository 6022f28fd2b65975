/*
 * Registers the home island's component types and connects the HUD's food events to this module.
 * InstallVillage goes first, with the types of the plots and houses; the others follow in groups
 * by feature. The two food handlers are added last and are given no object, so they are not tied
 * to the life of one.
 */
#include "home/install.h"

#include "home/babies/baby_wuffet.h"
#include "home/babies/baby_wuffet_animations.h"
#include "home/babies/baby_wuffet_thought_bubble.h"
#include "home/board/hatchery_board_button.h"
#include "home/board/hatchery_board_controller.h"
#include "home/board/hatchery_board_egg.h"
#include "home/daily_bonus/daily_bonus_award_overlay.h"
#include "home/daily_bonus/daily_bonus_claim_button.h"
#include "home/daily_bonus/daily_bonus_panel.h"
#include "home/daily_bonus/daily_bonus_tracker.h"
#include "home/debug/entity_disabler.h"
#include "home/food/ui_food_item.h"
#include "home/food/ui_food_item_ad_lock.h"
#include "home/food/ui_home_canvas.h"
#include "home/gifts/generic_timer.h"
#include "home/gifts/generic_timer_ui.h"
#include "home/gifts/gift_award_ui.h"
#include "home/gifts/gift_box_overlay.h"
#include "home/gifts/home_gift_box.h"
#include "home/gifts/home_gifts_area_sorter.h"
#include "home/gifts/home_gifts_manager.h"
#include "home/gifts/initial_diamond.h"
#include "home/gifts/one_time_gift.h"
#include "home/gifts/popup_gift_box_ad.h"
#include "home/gifts/popup_gift_box_ad_rig.h"
#include "home/houses/home_caretaker.h"
#include "home/houses/install_village.h"
#include "home/passages/bonus_passage.h"
#include "home/passages/passages_controller.h"
#include "presentation/hud/ui_buttons_controller.h"

namespace home {

void InstallHome() {
  InstallVillage();
  RegisterComponents<BabyWuffet, BabyWuffetAnimations, BabyWuffetThoughtBubble>();
  RegisterComponents<HatcheryBoardButton, HatcheryBoardController, HatcheryBoardEgg>();
  RegisterComponents<UIFoodItem, UIFoodItemAdLock, UIHomeCanvas>();
  RegisterComponents<GenericTimer, GenericTimerUI, OneTimeGift, InitialDiamond>();
  RegisterComponents<HomeGiftsAreaSorter, HomeGiftsManager, HomeGiftBox, PopupGiftBoxAD, PopupGiftBoxADRig>();
  RegisterComponents<GiftBoxOverlay, GiftAwardUI>();
  RegisterComponents<DailyBonusTracker, DailyBonusPanel, DailyBonusClaimButton, DailyBonusAwardOverlay>();
  RegisterComponents<BonusPassage, PassagesController>();
  RegisterComponents<EntityDisabler>();

  // The HUD is given only the button's type here, not an instance, so no button has to exist yet.
  presentation::UIButtonsController::HideForGiftUnwrapping<HatcheryBoardButton>();
  // Showing goes through the caretaker, whose static operations do nothing in a scene without one.
  // That lets the handler stay connected in scenes that have no home island.
  presentation::UIButtonsController::OnShowFoods.Add(HomeCaretaker::ShowFoodIfBabiesPresent);
  // Hiding skips the caretaker and goes straight to the canvas.
  presentation::UIButtonsController::OnHideFoods.Add(UIHomeCanvas::HideAllFoods);
}

}  // namespace home
