/*
 * Shows and hides the foods by area and tells the camera how much of the screen they cover. The
 * static functions forward to the instance, which works on a list gathered once in Created.
 * Showing activates a food, which then pops up by itself; hiding lets it shrink before it is
 * deactivated. LateUpdate measures whatever is shown at that moment.
 */
#include "home/food/ui_home_canvas.h"

#include <algorithm>
#include <optional>

#include "core/camera/camera_controller.h"
#include "core/scene_flow/loading_canvas.h"
#include "engine/ui/ui_rect.h"
#include "home/food/ui_food_item.h"
#include "home/houses/home_caretaker.h"

namespace home {
namespace {

bool IsServedIn(const UIFoodItem& food, HomeType area) {
  // A food marked Any matches each area, but an area of Any matches only those foods:
  // HideFoods(HomeType::Any) leaves the foods of a single area alone.
  return food.foodTypeByIsland == area || food.foodTypeByIsland == HomeType::Any;
}

}  // namespace

void UIHomeCanvas::Created() {
  Singleton::Created();
  // The search must include foods that are switched off, since the list is not gathered again.
  m_foodItems = GetComponentsInChildren<UIFoodItem>(Search::All);
}

void UIHomeCanvas::Started() { core::LoadingCanvas::DisableOverlay(); }

void UIHomeCanvas::LateUpdate() {
  const Ref<core::CameraController> camera = core::CameraController::Instance();
  if (!camera) return;
  // Becomes the highest upper edge among the shown foods, in screen coordinates: edges at 180 and
  // 210 give 210. It stays 0 when none is shown.
  float top = 0;
  for (const Ref<UIFoodItem>& food : m_foodItems) {
    if (!food->Owner().IsActive() || food->IsHidden()) continue;
    // Its place, since the food itself grows and shrinks as it comes and goes.
    const Ref<UiRect> place = food->Owner().Parent()->GetComponent<UiRect>();
    if (const std::optional<Rect> rect = place ? place->ScreenRect() : std::nullopt) top = std::max(top, rect->max.y);
  }
  const Ref<HomeCaretaker> caretaker = HomeCaretaker::Instance();
  // Called even with 0 and no yards, so the camera hears when the bar has emptied.
  camera->KeepClearBelow(top, top > 0 && caretaker ? caretaker->ResidentYardFronts() : std::vector<Vec3>{});
}

void UIHomeCanvas::ShowFoodByHomeType(HomeType type) {
  if (Instance()) Instance()->ShowFoodByType(type);
}

void UIHomeCanvas::HideFoodByHomeType(HomeType type) {
  if (Instance()) Instance()->HideFoods(type);
}

void UIHomeCanvas::HideAllFoods() {
  if (Instance()) Instance()->HideFoods();
}

void UIHomeCanvas::ShowFoodByType(HomeType type) {
  // Without this return, Any would match only the foods of every area and take the others away.
  if (type == HomeType::Any) return;
  for (const Ref<UIFoodItem>& food : m_foodItems) IsServedIn(*food, type) ? food->Activate() : food->Deactivate();
}

void UIHomeCanvas::HideFoods(HomeType type) {
  for (const Ref<UIFoodItem>& food : m_foodItems) {
    if (IsServedIn(*food, type)) food->Hide();
  }
}

void UIHomeCanvas::HideFoods() {
  for (const Ref<UIFoodItem>& food : m_foodItems) food->Hide();
}

void UIHomeCanvas::HideBottleWhileFeeding() {
  for (const Ref<UIFoodItem>& food : m_foodItems) {
    food->OnStartedFeeding.Remove(this, &UIHomeCanvas::HideBottleWhileFeeding);
  }
}

}  // namespace home
