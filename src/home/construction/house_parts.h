#pragma once

#include "home/common.h"

namespace home {

/// Marks the built form of a House.
/// Kept as part of the game's named set, though no scene places it.
class HouseBuilt final : public Component {};

/// Writes a House's price into the text beneath it.
/// Kept as part of the game's named set, though no scene places it.
class HousePriceTag final : public Component {
 public:
  void Initialize(int price);
};

/// The unbuilt form of a House, with its tag beneath it.
/// Kept as part of the game's named set, though no scene places it.
class HouseConstructionSite final : public Component {
 public:
  void Initialize(int price) { GetComponentInChildren<HousePriceTag>(Search::All)->Initialize(price); }
};

/// The effect, on its own object, with which a House is built.
/// Kept as part of the game's named set, though no scene places it.
class HouseUpgradeParticles final : public Component {
 public:
  void Play();
};

}  // namespace home
