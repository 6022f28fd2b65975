#pragma once

#include "core/sound/sounds.h"
#include "home/babies/baby_wuffet_animations.h"
#include "home/food/food_type.h"

namespace home {

/// How the eating of one food looks and sounds.
struct Meal {
  static Meal Of(FoodType food);

  BabyAnimations inBed;
  BabyAnimations grown;
  core::ActionSounds sound = core::ActionSounds::BabyEat;
};

}  // namespace home
