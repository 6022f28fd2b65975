#include "world/character/creature_over_scenery.h"

#include <algorithm>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/ground/scatter.h"
#include "engine/render/render_group.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "world/character/character.h"
#include "world/character/tall_scenery.h"

namespace world {
namespace {

/// Farther behind a picture than this, the creature shows above it: a palm or a cactus the scatter strews 13 to 15
/// in front still reaches over its middle.
constexpr float REACH = 16;
/// Half the creature's width, and its height: the box that a picture must overlap, seen from the camera, to cover it.
constexpr float HALF_WIDTH = 1.2f;
constexpr float HEIGHT = 2.8f;
/// How far in front of the picture it is drawn, as if it stood there.
constexpr float IN_FRONT = 0.1f;

}  // namespace

void CreatureOverScenery::Describe(Fields<CreatureOverScenery>&) {}

void CreatureOverScenery::Started() { m_scenery = Scenes::FindComponents<TallScenery>(Search::All); }

void CreatureOverScenery::LateUpdate() {
  const Ref<Character> creature = Character::Instance();
  const Ref<Camera> camera = Camera::Main();
  if (!m_creature && creature) m_creature = creature->GetComponentInChildren<RenderGroup>();
  if (!m_creature || !camera) return;
  // Depth is measured as the renderers are sorted: along the ground.
  const Vec3 sight = camera->Owner().Forward();
  const Vec3 depthAxis = Normalized(Vec3(sight.x, 0, sight.z));
  const Vec3 feet = creature->Position();
  const std::optional<Rect> figure = camera->BoundsOnScreen(
      Bounds{feet - Vec3(HALF_WIDTH, 0, HALF_WIDTH), feet + Vec3(HALF_WIDTH, HEIGHT, HALF_WIDTH)});
  if (!figure) return;
  float bias = 0;
  const auto consider = [&](Vec3 position, const Bounds& bounds) {
    const float behind = glm::dot(feet - position, depthAxis);
    if (behind < 0 || behind > REACH) return;
    const std::optional<Rect> picture = camera->BoundsOnScreen(bounds);
    if (picture && picture->Overlaps(*figure)) bias = std::min(bias, -(behind + IN_FRONT));
  };
  for (const Ref<TallScenery>& scenery : m_scenery) {
    if (!scenery || !scenery->IsActiveAndEnabled()) continue;
    if (const Ref<Scatter> scatter = scenery->GetComponent<Scatter>()) {
      if (!scatter->IsActiveAndEnabled()) continue;
      const auto& items = scatter->Items();
      for (int index = 0; index < std::ssize(items); ++index) {
        if (SquaredLength(items[index].position - feet) > REACH * REACH * 2) continue;
        consider(items[index].position, scatter->ItemBounds(index));
      }
    } else if (const Ref<Renderer> picture = scenery->GetComponent<Renderer>(); picture && picture->IsVisible()) {
      consider(scenery->Owner().Position(), picture->WorldBounds());
    }
  }
  m_creature->depthBias = bias;
}

}  // namespace world
