#pragma once

namespace home {

/// What the food bar offers.
enum class FoodType {
  Bottle,
  Cake,
  Chilli,
  Cookie,
  IceCream,
  Jelly,
  Lemon,
  Lollipop,
  Taco,
  Waffle,
  Watermelon,
  Apple,
  Pancakes,
  Muffin,
  Donut,
  Pizza
};

}  // namespace home
