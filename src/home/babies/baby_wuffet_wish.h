#pragma once

namespace home {

/// What a baby's bubble shows. A wish for food has the name of its FoodType, but not its number.
enum class BabyWuffetWish {
  None,
  Bottle,
  Grow,
  Love,
  Watermelon,
  Lemon,
  Taco,
  Chilli,
  Waffle,
  IceCream,
  Cookie,
  Jelly,
  Lollipop,
  Cake,
  Apple,
  Muffin,
  Pizza,
  Donut,
  Pancakes
};

}  // namespace home
