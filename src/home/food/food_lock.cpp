/*
 * Keeps a list with one entry for each unlocked meal, filled and emptied by the events that the
 * food items raise.
 */
#include "home/food/food_lock.h"

#include <algorithm>

#include "home/food/ui_food_item.h"

namespace home {

std::vector<FoodType>& FoodLock::UnlockedItems() {
  // The initialiser runs once, so each listener is added a single time. UIFoodItem asks IsUnlocked
  // before it makes a lock, so listening has begun before that lock can raise an unlock.
  static std::vector<FoodType> items = [] {
    UIFoodItem::OnItemUsed.Add(SetLocked);
    UIFoodItem::OnItemUnlocked.Add(SetUnlocked);
    return std::vector<FoodType>();
  }();
  return items;
}

bool FoodLock::IsUnlocked(FoodType food) { return std::ranges::count(UnlockedItems(), food) > 0; }

void FoodLock::SetLocked(FoodType food) {
  std::vector<FoodType>& items = UnlockedItems();
  // Only one entry goes for each meal, and a food that is not listed changes nothing.
  if (const auto found = std::ranges::find(items, food); found != items.end()) items.erase(found);
}

void FoodLock::SetUnlocked(FoodType food) { UnlockedItems().push_back(food); }

}  // namespace home
