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

/// Farther behind a picture than this, the creature shows above it.
constexpr float REACH = 12;
/// Half the creature's width, and its height: the box that a picture must overlap, seen from the camera, to cover it.
constexpr float HALF_WIDTH = 1.2f;
constexpr float HEIGHT = 2.8f;
/// How far in front of the picture it is drawn, as if it stood there.
constexpr float IN_FRONT = 0.1f;

/// A box as the camera sees it; none when part of it is behind the camera.
std::optional<Rect> OnScreen(const Camera& camera, const Bounds& box) {
  Rect area{Vec2(ENDLESS), Vec2(-ENDLESS)};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z};
    const Vec3 screen = camera.WorldToScreen(point);
    if (screen.z <= 0) return std::nullopt;
    area.min = glm::min(area.min, Vec2(screen));
    area.max = glm::max(area.max, Vec2(screen));
  }
  return area;
}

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
  const std::optional<Rect> figure =
      OnScreen(*camera, Bounds{feet - Vec3(HALF_WIDTH, 0, HALF_WIDTH), feet + Vec3(HALF_WIDTH, HEIGHT, HALF_WIDTH)});
  if (!figure) return;
  float bias = 0;
  const auto consider = [&](Vec3 position, const Bounds& bounds) {
    const float behind = glm::dot(feet - position, depthAxis);
    if (behind < 0 || behind > REACH) return;
    const std::optional<Rect> picture = OnScreen(*camera, bounds);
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
