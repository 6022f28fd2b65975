/*
 * Maps each food to the animations of eating it, in bed and grown, and to a sound. BabyWuffet
 * picks one of the two by life stage.
 */
#include "home/babies/meal.h"

namespace home {

Meal Meal::Of(FoodType food) {
  using enum BabyAnimations;
  using core::ActionSounds;
  switch (food) {
    case FoodType::Bottle:
      // The bed animation comes first. Both have the same type, so a swapped pair would still
      // compile.
      return {EatWithBed, Eat, ActionSounds::FeedingDrink};
    case FoodType::Cake:
      // Without a third value the sound is left to Meal's default.
      return {EatCakeWithBed, EatCake};
    case FoodType::Chilli:
      return {EatChilliWithBed, EatChilli};
    case FoodType::Cookie:
      return {EatCookieWithBed, EatCookie};
    case FoodType::IceCream:
      return {EatIceCreamWithBed, EatIceCream, ActionSounds::BabyEatLick};
    case FoodType::Jelly:
      return {EatJellyWithBed, EatJelly, ActionSounds::BabyEatLick};
    case FoodType::Lemon:
      return {EatLemonWithBed, EatLemon, ActionSounds::BabyEatLick};
    case FoodType::Lollipop:
      return {EatLollipopWithBed, EatLollipop, ActionSounds::BabyEatLick};
    case FoodType::Taco:
      return {EatTacoWithBed, EatTaco};
    case FoodType::Waffle:
      return {EatWaffleWithBed, EatWaffle};
    case FoodType::Watermelon:
      return {EatWatermelonWithBed, EatWatermelon};
    case FoodType::Apple:
      return {EatAppleWithBed, EatApple};
    case FoodType::Pancakes:
      return {EatPancakesWithBed, EatPancakes};
    case FoodType::Muffin:
      return {EatMuffinWithBed, EatMuffin};
    case FoodType::Donut:
      return {EatDonutWithBed, EatDonut};
    case FoodType::Pizza:
      return {EatPizzaWithBed, EatPizza};
  }
  // Reached by a food without a case: both stages then get the plain Eat.
  return {Eat, Eat};
}

}  // namespace home
