#include "home/houses/creature_over_houses.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/render_group.h"
#include "engine/render/renderer.h"
#include "home/construction/upgrade.h"
#include "world/character/character.h"

namespace home {
namespace {

using world::Character;

/// Farther behind a house than this, the creature shows above its roof.
constexpr float REACH = 12;
/// Half the creature's width, beyond which a house's picture cannot cover it.
constexpr float HALF_WIDTH = 1.2f;
/// How far in front of the house it is drawn, as if it stood there.
constexpr float IN_FRONT = 0.1f;

}  // namespace

void CreatureOverHouses::Describe(Fields<CreatureOverHouses>&) {}

void CreatureOverHouses::Started() { m_houses = Scenes::FindComponents<HouseRenderer>(Search::All); }

void CreatureOverHouses::LateUpdate() {
  const Ref<Character> creature = Character::Instance();
  const Ref<Camera> camera = Camera::Main();
  if (!m_creature && creature) m_creature = creature->GetComponentInChildren<RenderGroup>();
  if (!m_creature || !camera) return;
  // Measured as the renderers are sorted: along the ground, and across the view.
  const Vec3 sight = camera->Owner().Forward();
  const Vec3 depthAxis = Normalized(Vec3(sight.x, 0, sight.z));
  const Vec3 across = camera->Owner().Right();
  const Vec3 feet = creature->Position();
  float bias = 0;
  for (const Ref<HouseRenderer>& house : m_houses) {
    if (!house || !house->IsActiveAndEnabled()) continue;
    const Ref<Renderer> picture = house->GetComponent<Renderer>();
    if (!picture || !picture->IsVisible()) continue;
    const float behind = glm::dot(feet - house->Owner().Position(), depthAxis);
    if (behind < 0 || behind > REACH) continue;
    const Bounds bounds = picture->WorldBounds();
    const float side = glm::dot(feet, across);
    const float left = glm::dot(bounds.min, across), right = glm::dot(bounds.max, across);
    if (side < std::min(left, right) - HALF_WIDTH || side > std::max(left, right) + HALF_WIDTH) continue;
    bias = std::min(bias, -(behind + IN_FRONT));
  }
  m_creature->depthBias = bias;
}

}  // namespace home
