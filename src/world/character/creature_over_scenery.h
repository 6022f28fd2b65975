#pragma once

#include <vector>

#include "world/common.h"

namespace engine {
class RenderGroup;
}

namespace world {

class TallScenery;

/// Draws the creature in front of the tall scenery (built houses, trees) that stands before it. Such a picture is much
/// taller and wider than what stops the creature, and it walks close beside and behind it, where the picture would
/// otherwise hide it. One in a scene does for all of its TallScenery.
class CreatureOverScenery final : public Component {
 public:
  static void Describe(Fields<CreatureOverScenery>& fields);

 private:
  void Started() override;
  void LateUpdate() override;

  std::vector<Ref<TallScenery>> m_scenery;
  Ref<RenderGroup> m_creature;
};

}  // namespace world
