#pragma once

#include <vector>

#include "home/food/food_type.h"

namespace home {

/// The foods that a video has unlocked, each for one meal. It outlives scenes but is not saved.
class FoodLock {
 public:
  static bool IsUnlocked(FoodType food);
  static void SetLocked(FoodType food);
  static void SetUnlocked(FoodType food);

 private:
  /// Its first use starts listening to the food items.
  static std::vector<FoodType>& UnlockedItems();
};

}  // namespace home
