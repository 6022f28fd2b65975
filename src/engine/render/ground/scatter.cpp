/*
 * Strews pictures over an outline once, when the scatter starts, and afterwards only draws what it
 * placed. Random places are tried and kept where they are far enough from each other, from
 * obstacles and from the items of scatters that started before; each then gets a kind, a size and
 * perhaps a mirroring. The resulting items, in world coordinates, serve all drawing: either all at
 * once, or piece by piece through the indices that ListPieces hands out for DrawPiece.
 */
#include "engine/render/ground/scatter.h"

#include <bit>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/noise.hpp>

#include "engine/render/camera.h"
#include "engine/render/ground/obstacles.h"
#include "engine/render/ground/point_grid.h"
#include "engine/render/outline.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr float CLOSEST_SPACING = 0.5f;
/// Enough tries for each square of the spacing to fill most gaps, even along a narrow rim.
constexpr float TRIES_PER_SQUARE = 4;
/// Patches are about this many spacings across.
constexpr float PATCH_SIZE = 5;

}  // namespace

void Scatter::Kind::Describe(Fields<Kind>& fields) {
  fields.Required("picture", &Kind::picture);
  fields.Optional("weight", &Kind::weight);
  fields.Optional("scale", &Kind::scale);
  fields.Optional("sway", &Kind::sway);
}

void Scatter::Describe(Fields<Scatter>& fields) {
  fields.Base<Renderer>();
  fields.Required("pictures", &Scatter::m_pictures);
  fields.Optional("spacing", &Scatter::m_spacing);
  fields.Optional("cover", &Scatter::m_cover);
  fields.Optional("margin", &Scatter::m_margin);
  fields.Optional("rim", &Scatter::m_rim);
  fields.Optional("clearance", &Scatter::m_clearance);
  fields.Optional("scale", &Scatter::m_scale);
  fields.Optional("mirrors", &Scatter::m_mirrors);
  fields.Optional("seed", &Scatter::m_seed);
}

void Scatter::Loaded() {
  if (m_pictures.empty()) throw std::invalid_argument("a scatter needs a picture");
  // Tries grow with the inverse square of the spacing: at 0.5, a box of 100 by 100 already takes
  // 160,000.
  if (m_spacing < CLOSEST_SPACING) throw std::invalid_argument("a scatter's spacing must be at least 0.5");
  if (!GetComponentInParents<Outline>(Search::All)) {
    throw std::invalid_argument("a scatter needs an Outline on its object or above it");
  }
}

void Scatter::Started() {
  // The spacing is mixed in so that scatters left with one seed do not all try the same places.
  Random random(static_cast<std::uint64_t>(m_seed) << 32 | std::bit_cast<std::uint32_t>(m_spacing));
  const float height = Owner().Position().y;
  // All places are found before the first kind is picked, from the same random sequence. One draw
  // more or less anywhere changes everything that comes after it.
  for (const Vec2 place : FindPlaces(GetComponentInParents<Outline>()->WorldPoints(), random)) {
    const int kind = PickKind(random);
    const float scale = m_pictures[kind].scale * random.Range(m_scale.x, m_scale.y);
    const Rect frame = m_pictures[kind].picture.Frame();
    // The radius reaches the frame's farthest corner: a frame from (-1, 0) to (1, 3) at scale 1
    // gives about 3.16. It takes the unmirrored scale, so it stays positive.
    const Item item{OnGround(place, height), kind, Vec2(m_mirrors && random.Chance(0.5f) ? -scale : scale, scale),
                    glm::length(glm::max(glm::abs(frame.min), glm::abs(frame.max))) * scale};
    const Bounds bounds = Bounds::Around(item.position, Vec3(2 * item.radius));
    // The first item replaces the default box, which would otherwise stay part of the bounds.
    if (m_items.empty()) m_bounds = bounds;
    m_bounds.Include(bounds);
    m_items.push_back(item);
  }
}

std::vector<Vec2> Scatter::FindPlaces(const Polygon& area, Random& random) const {
  const Rect bounds = BoundsOf(area);
  const Obstacles obstacles(Owner(), m_clearance);
  // The floor keeps the grid's reach above zero when the clearance is 0.
  PointGrid own(bounds, m_spacing), others(bounds, std::max(m_clearance, CLOSEST_SPACING));
  // Scatters that have not started, this one included, have no items yet, so the order of starting
  // decides who gives way.
  for (const Ref<Scatter>& earlier : Scenes::FindComponents<Scatter>()) {
    for (const Item& item : earlier->m_items) others.Add(GroundPoint(item.position));
  }

  std::vector<Vec2> places;
  // A box of 60 by 30 at a spacing of 6 gives 200; the loop runs once more, so even a tiny area
  // gets one try.
  const auto tries = static_cast<int>(bounds.Width() * bounds.Height() / (m_spacing * m_spacing) * TRIES_PER_SQUARE);
  for (int i = 0; i <= tries; ++i) {
    // Braces fix the order of the two draws, which parentheses would leave to the compiler.
    const Vec2 point = bounds.min + bounds.Size() * Vec2{random.Value(), random.Value()};
    // The grids come first as the cheaper tests. None of the tests draws a random number, so their
    // order does not alter the result.
    if (own.HasPointNear(point) || others.HasPointNear(point)) continue;
    if (!IsWanted(point, area) || obstacles.Blocks(point)) continue;
    own.Add(point);
    places.push_back(point);
  }
  return places;
}

bool Scatter::IsWanted(Vec2 point, const Polygon& area) const {
  if (m_cover < 1) {
    // Simplex noise is spread almost evenly over this range.
    constexpr float NOISE_RANGE = 0.8f;
    // Seeds that differ by a multiple of 100 share their patches, though not their tries.
    const float noise = glm::simplex(point / (m_spacing * PATCH_SIZE) + static_cast<float>(m_seed % 100) * PI);
    // With a cover of 0.25, only noise below -0.4 passes.
    if (InverseLerp(-NOISE_RANGE, NOISE_RANGE, noise) >= m_cover) return false;
  }
  if (!IsInside(point, area)) return false;
  // The distance does not tell the sides of the outline apart, hence the test before it.
  const float depth = DistanceToLine(point, area, true);
  return depth >= m_margin && depth <= m_rim;
}

// Walks along the weights: with 1 and 3, a draw of 0.5 leaves 2, passes the first and stops at the
// second. The last kind takes whatever remains, also when all weights are 0.
int Scatter::PickKind(Random& random) const {
  float total = 0;
  for (const Kind& kind : m_pictures) total += kind.weight;
  float left = random.Value() * total;
  int index = 0;
  while (index + 1 < std::ssize(m_pictures) && left >= m_pictures[index].weight) left -= m_pictures[index++].weight;
  return index;
}

void Scatter::Draw(DrawList& list) const {
  for (int index = 0; index < std::ssize(m_items); ++index) DrawPiece(list, index);
}

bool Scatter::ListPieces(const Frustum& view, std::vector<Piece>& pieces) const {
  for (int index = 0; const Item& item : m_items) {
    if (view.Touches(item.position, item.radius)) pieces.push_back({index, item.position});
    // Counts skipped items too, since the index must match m_items.
    ++index;
  }
  return true;
}

Bounds Scatter::ItemBounds(int index) const {
  const Item& item = m_items.at(index);
  const Rect frame = m_pictures[item.kind].picture.Frame();
  const Vec2 a = frame.min * item.scale, b = frame.max * item.scale;
  const Mat4 placement = Faced(glm::translate(Mat4(1), item.position), item.position, Camera::Main().Get());
  // A mirrored item has its left and right corners swapped, so they are put in order again.
  return Bounds{Vec3(glm::min(a, b), 0), Vec3(glm::max(a, b), 0)}.Transformed(placement);
}

void Scatter::DrawPiece(DrawList& list, int index) const {
  const Item& item = m_items[index];
  const Kind& kind = m_pictures[item.kind];
  Mat4 placement = glm::translate(Mat4(1), item.position);
  placement = Faced(placement, item.position, list.CurrentCamera());
  if (kind.sway != 0) placement *= WindSway(item.position, kind.sway);
  // The scale stands rightmost and so acts first, about the picture's own origin, before sway,
  // facing and position.
  list.AddPicture(kind.picture, glm::scale(placement, Vec3(item.scale, 1)), WHITE, &material);
}

}  // namespace engine
