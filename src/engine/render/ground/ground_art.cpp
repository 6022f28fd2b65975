/*
 * Puts ground on one sorting layer and turns an art's span of stages into pieces ordered by stage,
 * so that several arts interleave. A piece's index is its stage, which DrawPiece casts back.
 * CoversOver asks arts painted later for their OpaqueTop, so that a Patch can leave out marks and
 * fill that they hide.
 */
#include "engine/render/ground/ground_art.h"

#include <stdexcept>

#include "engine/render/outline.h"
#include "engine/render/render_group.h"
#include "engine/scene/scenes.h"

namespace engine {

GroundArt::GroundArt(Stage first, Stage last) : m_firstStage(first), m_lastStage(last) {
  facing = Facing::Fixed;
  sortingLayer = SortingLayer::Named("Ground");
}

bool GroundArt::ListPieces(const Frustum& /*view*/, std::vector<Piece>& pieces) const {
  for (int stage = static_cast<int>(m_firstStage); stage <= static_cast<int>(m_lastStage); ++stage) {
    // With 11 stages, Shallows gets order -11, Land -5 and Pond -1.
    pieces.push_back({stage, Vec3(0), stage - static_cast<int>(Stage::Count)});
  }
  return true;
}

std::vector<GroundArt::Cover> GroundArt::CoversOver(Stage stage) const {
  // Drawn in this order between the two, whatever the view. Whether a camera draws it is for the drawing to tell.
  const auto isAfter = [&](const GroundArt& other) {
    // Stage alone decides between two arts only when layer, order and bias agree. Equal stages are
    // left out because creation order decides there.
    return &other != this && other.sortingLayer.index == sortingLayer.index && other.sortingOrder == sortingOrder &&
           other.depthBias == depthBias && other.m_firstStage == other.m_lastStage && other.m_lastStage > stage &&
           !other.mask && !mask && !RenderGroup::Of(other.Owner()) && !RenderGroup::Of(Owner());
  };
  std::vector<Cover> covers;
  for (const Ref<GroundArt>& other : Scenes::FindComponents<GroundArt>(Search::All)) {
    if (!isAfter(*other)) continue;
    Polygon area = other->OpaqueTop();
    if (!area.empty()) covers.push_back({other, std::move(area)});
  }
  return covers;
}

Polygon GroundArt::WorldPolygon(std::span<const Vec2> points) const {
  Polygon world;
  for (const Vec2 point : points) world.push_back(GroundPoint(Owner().ToWorld(OnGround(point))));
  return world;
}

const Polygon& GroundArt::OutlinePoints() const {
  const Ref<Outline> outline = GetComponent<Outline>();
  if (!outline) throw std::invalid_argument(GetType().Name() + " needs an Outline on its object");
  return outline->LocalPoints();
}

Bounds GroundArt::BoundsAround(std::span<const Vec2> points, float margin) {
  const Rect area = BoundsOf(points);
  return {OnGround(area.min - margin), OnGround(area.max + margin, 1)};
}

Color Deepened(Color color, float amount) {
  // Squaring darkens, while the constant holds blue up: at amount 1, a grey of 0.5 becomes 0.22,
  // 0.23, 0.415.
  const Color shade{color.r * color.r * 0.88f, color.g * color.g * 0.92f, color.b * color.b * 0.78f + 0.22f, color.a};
  return LerpUnclamped(color, shade, amount);
}

Color Sunlit(Color color, float amount) {
  const auto lift = [](float channel, float share) { return channel + (1 - channel) * share; };
  // Blue is lifted by a share of itself, so yellows stay yellow: at amount 1, 0.2 rises to 0.8 in
  // red but only to 0.32 in blue.
  return Lerp(color, {lift(color.r, 0.75f), lift(color.g, 0.8f), lift(color.b, color.b * 0.75f), color.a}, amount);
}

}  // namespace engine
