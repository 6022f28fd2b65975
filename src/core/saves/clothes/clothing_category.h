#pragma once

#include "engine/assets/enum_names.h"

namespace core {

/// A tab of the wardrobe, saved by value. Those from 100 mix the plain ones' items by island.
enum class ClothingCategory {
  None = -1,
  Dresses,
  Pants,
  Glasses,
  Jackets,
  Shoes,
  Hats,
  Balls,
  Jungle = 100,
  Desert,
  Ice,
  Fairytale,
};

}  // namespace core

template <>
inline constexpr int engine::HIGHEST_ENUM_VALUE<core::ClothingCategory> =
    static_cast<int>(core::ClothingCategory::Fairytale);
