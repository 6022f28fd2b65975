#pragma once

namespace world {

/// The area of the home island that a passage leads into.
enum class HomeAreaAccessType { None, Desert, Ice, Fairytale, DesertIce, Jungle };

/// Whether the creature carries a bomb from the island before that area's own.
bool IsCarryingBombFor(HomeAreaAccessType type);

}  // namespace world
