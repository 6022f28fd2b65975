#include "home/install.h"

#include "home/babies/baby_wuffet.h"
#include "home/babies/baby_wuffet_animations.h"
#include "home/babies/baby_wuffet_thought_bubble.h"
#include "home/board/hatchery_board_button.h"
#include "home/board/hatchery_board_controller.h"
#include "home/board/hatchery_board_egg.h"
#include "home/food/ui_food_item.h"
#include "home/food/ui_food_item_ad_lock.h"
#include "home/food/ui_home_canvas.h"
#include "home/gifts/gift_box_animations.h"
#include "home/houses/home_caretaker.h"
#include "home/houses/install_village.h"
#include "presentation/hud/ui_buttons_controller.h"

namespace home {

void InstallHome() {
  RegisterComponents<GiftBoxAnimations>();
  InstallVillage();
  RegisterComponents<BabyWuffet, BabyWuffetAnimations, BabyWuffetThoughtBubble>();
  RegisterComponents<HatcheryBoardButton, HatcheryBoardController, HatcheryBoardEgg>();
  RegisterComponents<UIFoodItem, UIFoodItemAdLock, UIHomeCanvas>();

  presentation::UIButtonsController::OnShowFoods.Add(HomeCaretaker::ShowFoodIfBabiesPresent);
  presentation::UIButtonsController::OnHideFoods.Add(UIHomeCanvas::HideAllFoods);
}

}  // namespace home
