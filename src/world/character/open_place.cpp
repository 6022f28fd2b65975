#include "world/character/open_place.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>

#include "core/input/ground.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/ground/scatter.h"
#include "engine/render/render_group.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "world/character/character.h"
#include "world/character/obstacle_slider.h"

namespace world {
namespace {

/// The height of the creature's middle above its feet.
constexpr float MIDDLE = 1.4f;
/// Farther than this, nothing is tried: a restored creature should stand about where it was left.
constexpr float FARTHEST = 9;
constexpr float RING_STEP = 1.5f;
constexpr int PLACES_ON_A_RING = 12;
/// What stands farther than this from the creature cannot be drawn over it.
constexpr float REACH = 25;
constexpr float ARRIVED = 0.1f;

/// The order in which the renderers are drawn, as the camera sorts them: by layer, order, and then from far to near.
using DrawRank = std::tuple<int, int, float>;

DrawRank RankOf(const Renderer& renderer, Vec3 position, Vec3 depthAxis) {
  // One in a group takes the group's place among the others.
  if (const RenderGroup* group = RenderGroup::Of(renderer.Owner())) {
    return {group->sortingLayer.index, group->sortingOrder,
            -(glm::dot(group->Owner().Position(), depthAxis) + group->depthBias)};
  }
  return {renderer.sortingLayer.index, renderer.sortingOrder, -(glm::dot(position, depthAxis) + renderer.depthBias)};
}

/// Depth along the ground, as the camera sorts by it.
Vec3 DepthAxis(const Camera& camera) {
  const Vec3 sight = camera.Owner().Forward();
  const Vec3 level = Normalized(Vec3(sight.x, 0, sight.z));
  return level == Vec3(0) ? sight : level;
}

/// Whether a box, seen from the camera, covers the pixel.
bool Covers(const Camera& camera, const Bounds& box, Vec2 pixel) {
  const std::optional<Rect> area = camera.BoundsOnScreen(box);
  return area && area->Contains(pixel);
}

}  // namespace

bool OpenPlace::IsOnGround(Vec3 place) {
  constexpr float ABOVE = 5;
  const auto hit = Physics::CastRay({place + Vec3(0, ABOVE, 0), Vec3(0, -1, 0)}, 2 * ABOVE,
                                    {.layers = LayerMask::Of({"Ground"}), .hitsTriggers = false});
  return hit && hit->collider->GetComponent<core::Ground>();
}

bool OpenPlace::IsHidden(const Character& creature) {
  const Ref<Camera> camera = Camera::Main();
  const Ref<Renderer> figure = creature.GetComponentInChildren<Renderer>();
  if (!camera || !figure) return false;
  const Vec3 feet = creature.Position();
  const Vec3 side = camera->Owner().Rotation() * Vec3(ObstacleSlider::RADIUS, 0, 0);
  std::array<Vec2, 3> body;
  for (int i = 0; i < 3; ++i) body[i] = Vec2(camera->WorldToScreen(feet + Vec3(0, MIDDLE, 0) + side * (i - 1.0f)));
  const auto covers = [&](const Bounds& box) {
    return std::ranges::any_of(body, [&](Vec2 pixel) { return Covers(*camera, box, pixel); });
  };
  const Vec3 depthAxis = DepthAxis(*camera);
  const DrawRank creatureRank = RankOf(*figure, feet, depthAxis);
  const auto isDrawnOver = [&](const Renderer& renderer, Vec3 position) {
    // At the same depth, the order in which they were made decides, which may well be against the creature.
    return SquaredLength(position - feet) < REACH * REACH && RankOf(renderer, position, depthAxis) >= creatureRank;
  };

  for (const Ref<Sprite>& sprite : Scenes::FindComponents<Sprite>()) {
    if (!sprite->IsActiveAndEnabled() || sprite->facing == Facing::Ground) continue;
    if (!camera->cullingMask.Contains(sprite->Owner().GetLayer())) continue;
    if (&sprite->Owner().Root() == &creature.Owner().Root()) continue;
    if (isDrawnOver(*sprite, sprite->Owner().Position()) && covers(sprite->WorldBounds())) return true;
  }
  for (const Ref<Scatter>& scatter : Scenes::FindComponents<Scatter>()) {
    if (!scatter->IsActiveAndEnabled() || !camera->cullingMask.Contains(scatter->Owner().GetLayer())) continue;
    for (int index = 0; index < std::ssize(scatter->Items()); ++index) {
      const Vec3 position = scatter->Items()[index].position;
      if (isDrawnOver(*scatter, position) && covers(scatter->ItemBounds(index))) return true;
    }
  }
  return false;
}

Vec3 OpenPlace::Nearest(Character& creature) {
  const Vec3 start = creature.Position();
  if (!IsHidden(creature)) return start;
  for (float radius = RING_STEP; radius <= FARTHEST; radius += RING_STEP) {
    for (int step = 0; step < PLACES_ON_A_RING; ++step) {
      // Nearest the camera first, where least stands in front, then a place further round on either side in turn.
      const int placesRound = (step + 1) / 2;
      const float angle = PI + (step % 2 ? 1.0f : -1.0f) * static_cast<float>(placesRound) * 2 * PI / PLACES_ON_A_RING;
      const Vec3 place = start + radius * Vec3(std::sin(angle), 0, std::cos(angle));
      if (IsOpen(creature, start, place)) {
        creature.Owner().SetPosition(start);
        return place;
      }
    }
  }
  creature.Owner().SetPosition(start);
  return start;
}

bool OpenPlace::IsOpen(Character& creature, Vec3 from, Vec3 place) {
  if (!IsOnGround(place)) return false;
  creature.Owner().SetPosition(from);
  ObstacleSlider slider;
  const Vec3 reached = slider.Step(creature.Owner(), place, glm::distance(from, place));
  if (SquaredLength(Vec3(reached.x, 0, reached.z) - Vec3(place.x, 0, place.z)) > ARRIVED * ARRIVED) return false;
  creature.Owner().SetPosition(place);
  return !IsHidden(creature);
}

}  // namespace world
