#include "engine/render/ground/sea.h"

#include <ranges>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/ground/land.h"
#include "engine/render/outline.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr float HALF_EXTENT = 1e5f;
/// Wavelets farther from a camera of the usual field of view than this would be too small to see. A narrower camera
/// sees as much farther as it magnifies.
constexpr float FARTHEST_WAVELET = 100, FADING_DISTANCE = 50;
constexpr float USUAL_FIELD_OF_VIEW = 35.0f;
constexpr Vec2 CELL{7.5f, 9};
constexpr double WAVELET_LIFE = 5;
constexpr float DRIFT = 1.6f;
/// An island laid beneath the view costs its water round it in place of itself, which pays where it covers more.
constexpr float LAYING_SHARE = 0.5f;

/// Each cell of the water has one wavelet at a time, which appears somewhere else in each life.
struct Wavelet {
  Vec2 center;
  float scallopWidth;
  int scallopCount;
  float opacity;
};

Wavelet WaveletOf(glm::ivec2 cell) {
  const std::uint64_t key =
      std::uint64_t{static_cast<std::uint32_t>(cell.x)} << 32 | static_cast<std::uint32_t>(cell.y);
  Random ofCell(key);
  const double lives = Time::Now() / WAVELET_LIFE + ofCell.Value();
  const auto age = static_cast<float>(glm::fract(lives));
  Random ofLife(ofCell.Next() + static_cast<std::uint64_t>(lives));
  const Vec2 place = (Vec2(cell) + Vec2{ofLife.Range(0.1f, 0.8f), ofLife.Range(0.1f, 0.9f)}) * CELL;
  return {place + Vec2(age * DRIFT, 0), ofLife.Range(0.7f, 1.0f), ofLife.Range(2, 4),
          Clamp01(1.6f * std::sin(age * PI))};
}

float MagnificationOf(const Camera& camera) {
  if (camera.isOrthographic || camera.fieldOfView <= 0) return 1;
  return std::tan(glm::radians(USUAL_FIELD_OF_VIEW) / 2) / std::tan(glm::radians(camera.fieldOfView) / 2);
}

}  // namespace

void Sea::Describe(Fields<Sea>& fields) {
  fields.Base<Renderer>();
  fields.Optional("color", &Sea::m_color);
  fields.Optional("waveColor", &Sea::m_waveColor);
}

Sea::Sea() {
  sortingLayer = SortingLayer::Named("Sea");
  sortingOrder = std::numeric_limits<short>::min();
}

void Sea::Started() {
  const std::vector<Ref<Land>> lands = Scenes::FindComponents<Land>();
  for (const Ref<Land>& land : lands) {
    Polygon outline = land->GetComponent<Outline>()->WorldPoints();
    const Rect bounds = BoundsOf(outline);
    m_islands.push_back({std::move(outline), bounds});
  }
  // Another island's bands could lie on one laid beneath them, where its own fill would have hidden them.
  for (std::size_t i = 0; i < lands.size(); ++i) {
    const Rect area = m_islands[i].bounds;
    const bool isAlone = std::ranges::none_of(std::views::iota(std::size_t{0}, lands.size()), [&](std::size_t other) {
      const Rect around = m_islands[other].bounds;
      return other != i && glm::all(glm::lessThan(area.min, around.max)) &&
             glm::all(glm::lessThan(around.min, area.max));
    });
    if (isAlone) m_layableIslands.push_back(lands[i]);
  }
}

Mat4 Sea::DrawMatrix(const Camera* /*camera*/) const { return glm::translate(Mat4(1), UP * Owner().Position().y); }

Bounds Sea::LocalBounds() const { return {OnGround(Vec2(-HALF_EXTENT)), OnGround(Vec2(HALF_EXTENT))}; }

Rect Sea::SeenBy(const Camera& camera) const {
  std::vector<Vec2> corners;
  for (const Vertex& corner : RectangleQuad({Vec2(0), Screen::Size()}, {}, WHITE)) {
    const Ray ray = camera.ScreenToRay(corner.position);
    const float height = std::max(ray.origin.y - Owner().Position().y, 0.0f);
    const float distance = ray.direction.y < 0 ? height / -ray.direction.y : ENDLESS;
    corners.push_back(GroundPoint(ray.PointAt(std::min(distance, FARTHEST_WAVELET * MagnificationOf(camera)))));
  }
  return BoundsOf(corners);
}

bool Sea::LayIsland(DrawList& list) const {
  const Mat4 own = list.Transform();
  const Camera& camera = *list.CurrentCamera();
  for (const Ref<Land>& land : m_layableIslands) {
    const std::optional<Color> ground = land ? land->PlainColor() : std::nullopt;
    // One drawn inside a mask, or that this camera does not draw, must draw itself.
    if (!ground || !land->IsActiveAndEnabled() || land->mask ||
        !camera.cullingMask.Contains(land->Owner().GetLayer())) {
      continue;
    }
    list.SetTransform(land->DrawMatrix(&camera));
    const Coast& coast = land->GetCoast();
    if (coast.ShareOfView(list) < LAYING_SHARE) continue;
    list.Fill(*ground);
    // Where the view reaches too far for that, the sea's own fill covers this one.
    if (!coast.DrawOutside(list, m_color)) break;
    list.SetTransform(own);
    list.MarkLaid(*land);
    return true;
  }
  list.SetTransform(own);
  return false;
}

void Sea::Draw(DrawList& list) const {
  if (!LayIsland(list)) list.Fill(m_color);
  const Rect seen = SeenBy(*list.CurrentCamera());
  const glm::ivec2 first = glm::floor(seen.min / CELL - 1.0f), last = glm::ceil(seen.max / CELL);
  const Vec2 eye = GroundPoint(list.CurrentCamera()->Owner().Position());
  const float magnification = MagnificationOf(*list.CurrentCamera());
  const Frustum view = list.LocalView();
  for (int row = first.y; row <= last.y; ++row) {
    Shapes shapes;
    for (int column = first.x; column <= last.x; ++column) {
      const Wavelet wavelet = WaveletOf({column, row});
      // Under an island's own fill one would be hidden, but not where the island was laid beneath the water.
      const float reach = WaveletReach(wavelet.scallopWidth, wavelet.scallopCount);
      const auto covers = [&](const Island& island) {
        const Vec2 center = wavelet.center;
        if (glm::any(glm::lessThan(center, island.bounds.min - reach)) ||
            glm::any(glm::greaterThan(center, island.bounds.max + reach))) {
          return false;
        }
        return IsInside(center, island.outline) || DistanceToLine(center, island.outline, true) < reach;
      };
      if (!view.Touches(OnGround(wavelet.center), 2 * wavelet.scallopWidth)) continue;
      if (std::ranges::any_of(m_islands, covers)) continue;
      // Each is pale rather than see-through, since its strokes overlap.
      const float nearness = InverseLerp(FARTHEST_WAVELET * magnification, FADING_DISTANCE * magnification,
                                         glm::distance(wavelet.center, eye));
      if (nearness == 0) continue;
      AddWavelet(shapes, wavelet.center, wavelet.scallopWidth, wavelet.scallopCount,
                 Lerp(m_color, m_waveColor, wavelet.opacity * nearness));
    }
    shapes.Draw(list);
  }
}

}  // namespace engine
