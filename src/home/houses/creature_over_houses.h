#pragma once

#include <vector>

#include "home/common.h"

namespace engine {
class RenderGroup;
}

namespace home {

class HouseRenderer;

/// Draws the creature in front of the built houses that stand before it. A house's picture is much taller and wider
/// than its walls, and the creature walks close beside and behind it, where the house would otherwise hide it.
class CreatureOverHouses final : public Component {
 public:
  static void Describe(Fields<CreatureOverHouses>& fields);

 private:
  void Started() override;
  void LateUpdate() override;

  std::vector<Ref<HouseRenderer>> m_houses;
  Ref<RenderGroup> m_creature;
};

}  // namespace home
