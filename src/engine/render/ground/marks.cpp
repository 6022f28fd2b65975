#include "engine/render/ground/marks.h"

#include <bit>

#include "engine/render/ground/ground_art.h"

namespace engine {
namespace {

constexpr float BLOTCH_SPACING = 9;
constexpr float SMALLEST_BLOTCH = 1.4f, LARGEST_BLOTCH = 3.4f;
constexpr float TUFT_SPACING = 4.4f;
constexpr float TUFT_RADIUS = 1.3f;
/// A drift and its shadow reach further than a tuft.
constexpr float DRIFT_RADIUS = 2.4f;
/// Where one unit of the ground looks at least this many pixels long, all of its marks are drawn; farther away, a share
/// that falls with the square of their size on the screen, and a tenth more that fade.
constexpr float FULL_DETAIL_PIXELS_PER_UNIT = 24;
constexpr float FADING_SHARE = 0.1f;
/// Upright marks lean back to face the usual camera.
constexpr Vec3 UPRIGHT{0, 0.866f, 0.5f};
/// Beyond its radius on the ground, a mark's upright parts, the tallest of which stands under a unit high, cover no
/// ground farther than this from the cameras that look down on it.
constexpr float HIDDEN_MARGIN = 2;
/// A mark that lies flat covers nothing beyond its radius; this is for the rounding of the cover's edge.
constexpr float FLAT_HIDDEN_MARGIN = 0.1f;

void AddFlatEllipse(Shapes& shapes, Vec2 center, Vec2 radii, Color color) {
  shapes.AddEllipse(OnGround(center), RIGHT * radii.x, FORWARD * radii.y, color);
}

/// Whether what lies before `from` along the lobe's `outwards` lies well inside one of the others, as far as points
/// along its edge and half way in tell.
bool IsCovered(const Lobe& lobe, float from, std::span<const Lobe* const> others) {
  constexpr float MARGIN = 0.1f;
  constexpr int STEPS = 12;
  const auto isHeld = [&](Vec2 inCircle) {
    const Vec2 point = lobe.At(inCircle);
    return std::ranges::any_of(others, [&](const Lobe* other) { return other->Holds(point, MARGIN); });
  };
  const float chord = std::sqrt(1 - from * from);
  for (int step = 0; step <= STEPS; ++step) {
    const float share = static_cast<float>(step) / STEPS;
    // The arc of the rim before the cut, the cut itself, and a line half way between.
    const float angle = std::acos(from) + (2 * PI - 2 * std::acos(from)) * share;
    const Vec2 onCut{from, chord * (2 * share - 1)};
    if (!isHeld({std::cos(angle), std::sin(angle)}) || !isHeld(onCut)) return false;
    if (!isHeld(glm::mix(onCut, Vec2(-1, 0), 0.5f))) return false;
  }
  return true;
}

/// A thin leaf that stands on `root`, leaning `degrees` to the right.
void AddBlade(Shapes& shapes, Vec3 root, float degrees, float length, float width, Color color) {
  const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
  const Vec3 half = (UPRIGHT * cosine + RIGHT * sine) * length * 0.5f;
  shapes.AddEllipse(root + half, (RIGHT * cosine - UPRIGHT * sine) * width * 0.5f, half, color);
}

void AddGrass(Shapes& shapes, Vec3 root, float size, Color color, Random& random) {
  const float lean = random.Range(-8.0f, 8.0f);
  AddBlade(shapes, root - RIGHT * 0.13f * size, lean - 24, 0.42f * size, 0.1f * size, color);
  AddBlade(shapes, root, lean, 0.58f * size, 0.11f * size, color);
  AddBlade(shapes, root + RIGHT * 0.13f * size, lean + 24, 0.42f * size, 0.1f * size, color);
}

void AddFlower(Shapes& shapes, Vec3 root, float size, Random& random) {
  static constexpr std::array PETALS{Color::FromHex(0xffffff), Color::FromHex(0xfffbe6), Color::FromHex(0xffb3d4)};
  constexpr Color HEART = Color::FromHex(0xffc93c);
  constexpr int PETAL_COUNT = 5;
  const Vec3 head = root + UPRIGHT * 0.25f * size;
  const Color petal = random.Pick(PETALS);
  const float turn = random.Range(0.0f, 360.0f);
  for (int i = 0; i < PETAL_COUNT; ++i) {
    AddBlade(shapes, head, turn + 360.0f * static_cast<float>(i) / PETAL_COUNT, 0.27f * size, 0.2f * size, petal);
  }
  shapes.AddEllipse(head, RIGHT * 0.09f * size, UPRIGHT * 0.09f * size, HEART);
}

void AddPebbles(Shapes& shapes, Vec2 point, float size, Color color, Random& random) {
  AddFlatEllipse(shapes, point, Vec2(0.24f, 0.22f) * size, color);
  if (random.Chance(0.5f)) {
    AddFlatEllipse(shapes, point + Vec2(random.Chance(0.5f) ? 0.45f : -0.45f, -0.3f) * size, Vec2(0.12f) * size, color);
  }
}

void AddSparkle(Shapes& shapes, Vec3 center, float size, Color color) {
  shapes.AddEllipse(center, RIGHT * 0.22f * size, UPRIGHT * 0.045f * size, color);
  shapes.AddEllipse(center, RIGHT * 0.045f * size, UPRIGHT * 0.27f * size, color);
}

/// A low mound of snow: its shadow on the lower right, and a sunlit top a little up and to the left.
void AddDrift(Shapes& shapes, Vec2 point, float size, Color color, Random& random) {
  const float width = random.Range(1.1f, 1.7f) * size;
  AddFlatEllipse(shapes, point + Vec2(0.16f, -0.12f) * width, Vec2(1, 0.42f) * width, Sunlit(color, 0.2f));
  AddFlatEllipse(shapes, point, Vec2(0.92f, 0.36f) * width, Sunlit(color, 0.85f));
  AddFlatEllipse(shapes, point + Vec2(-0.28f, 0.1f) * width, Vec2(0.4f, 0.14f) * width, Sunlit(color, 1));
}

/// An upright arc between two points `width` apart, whose middle is `rise` above them.
constexpr float ARC_HALF_THICKNESS = 0.06f;
/// How far a wavelet's dashes bow, for each unit of their width.
constexpr float WAVELET_SAG = 0.2f;

void AddArc(Shapes& shapes, Vec3 center, float width, float rise, Color color) {
  constexpr int STEPS = 4;
  std::array<Shapes::Section, STEPS + 1> sections;
  for (int step = 0; step <= STEPS; ++step) {
    const float along = static_cast<float>(step) / STEPS * 2 - 1;
    const Vec3 side = glm::normalize(UPRIGHT * width + RIGHT * (4 * rise * along));
    sections[step] = {center + RIGHT * (along * width / 2) + UPRIGHT * (rise * (1 - along * along)),
                      side * ARC_HALF_THICKNESS, color};
  }
  shapes.AddStroke(sections, true);
}

}  // namespace

void TrimLobes(std::span<Lobe> around, const Lobe& middle) {
  constexpr std::array CUTS{0.2f, 0.0f, -0.2f, -0.4f, -0.6f};
  for (std::size_t i = 0; i < around.size(); ++i) {
    std::vector<const Lobe*> others{&middle};
    if (i % 2 == 0 && around.size() % 2 == 0) {
      others.push_back(&around[(i + 1) % around.size()]);
      others.push_back(&around[(i + around.size() - 1) % around.size()]);
    }
    const auto cut = std::ranges::find_if(CUTS, [&](float from) { return IsCovered(around[i], from, others); });
    if (cut != CUTS.end()) around[i].from = *cut;
  }
}

void AddLobe(Shapes& shapes, const Lobe& lobe, Color color) {
  const Vec2 along = Vec2(-lobe.outwards.y, lobe.outwards.x) * lobe.radii;
  shapes.AddEllipse(OnGround(lobe.center), OnGround(lobe.outwards * lobe.radii), OnGround(along), color, lobe.from);
}

std::vector<Vec2> Sow(const Polygon& area, float spacing, float margin, Random& random) {
  // Keeping to the middle of its square keeps each point off its neighbours.
  constexpr float LOWEST = 0.12f, HIGHEST = 0.88f;
  const Rect bounds = BoundsOf(area);
  const glm::ivec2 cells = glm::ceil(bounds.Size() / spacing);
  std::vector<Vec2> points;
  for (int row = 0; row < cells.y; ++row) {
    for (int column = 0; column < cells.x; ++column) {
      const Vec2 inCell{random.Range(LOWEST, HIGHEST), random.Range(LOWEST, HIGHEST)};
      const Vec2 point = bounds.min + (Vec2(column, row) + inCell) * spacing;
      if (IsInside(point, area) && DistanceToLine(point, area, true) > margin) points.push_back(point);
    }
  }
  return points;
}

void AddWavelet(Shapes& shapes, Vec2 center, float scallopWidth, int scallopCount, Color color) {
  for (int scallop = 0; scallop < scallopCount; ++scallop) {
    const float offset = static_cast<float>(2 * scallop + 1 - scallopCount) / 2 * scallopWidth;
    AddArc(shapes, OnGround(center) + RIGHT * offset, scallopWidth, -scallopWidth * WAVELET_SAG, color);
  }
}

float WaveletReach(float scallopWidth, int scallopCount) {
  const float across = static_cast<float>(scallopCount) * scallopWidth / 2, down = scallopWidth * WAVELET_SAG;
  return std::hypot(across, down) + ARC_HALF_THICKNESS;
}

void Marks::StrewBlotches(const Polygon& area, Color ground, float density, Random& random) {
  constexpr int LOBES = 6;
  constexpr float LIGHT = 0.19f, SHADE = 0.16f;
  constexpr float REACH = 1.15f;
  if (density <= 0) return;
  for (const Vec2 point : Sow(area, BLOTCH_SPACING / std::sqrt(density), SMALLEST_BLOTCH * REACH, random)) {
    const float radius =
        std::min(random.Range(SMALLEST_BLOTCH, LARGEST_BLOTCH), DistanceToLine(point, area, true) / REACH);
    const Color color = random.Chance(0.55f) ? Sunlit(ground, LIGHT) : Deepened(ground, SHADE);
    Shapes& shapes = AddMark(point, radius * REACH, true);
    const float turn = random.Range(0.0f, 2 * PI);
    std::array<Lobe, LOBES> lobes;
    for (int lobe = 0; lobe < LOBES; ++lobe) {
      const float angle = turn + 2 * PI * static_cast<float>(lobe) / LOBES;
      const Vec2 offset = Vec2(std::cos(angle), std::sin(angle) * 0.8f) * random.Range(0.55f, 0.68f);
      const Vec2 radii = Vec2(1, 0.85f) * random.Range(0.36f, 0.47f) * radius;
      lobes[lobe] = {point + offset * radius, radii, Normalized(offset * radius / radii)};
    }
    const Lobe middle{point, Vec2(0.56f, 0.45f) * radius};
    TrimLobes(lobes, middle);
    for (const Lobe& lobe : lobes) AddLobe(shapes, lobe, color);
    AddLobe(shapes, middle, color);
  }
}

void Marks::StrewTufts(const Polygon& area, Tufts kind, Color color, float density, Random& random) {
  if (kind == Tufts::None || density <= 0) return;
  for (const Vec2 point : Sow(area, TUFT_SPACING / std::sqrt(density), TUFT_RADIUS, random)) {
    AddTuft(point, kind, color, random);
  }
}

void Marks::AddTuft(Vec2 point, Tufts kind, Color color, Random& random) {
  constexpr float FLOWER_SHARE = 0.22f, PEBBLE_SHARE = 0.35f, DRIFT_SHARE = 0.5f;
  const float size = random.Range(0.8f, 1.25f);
  Shapes& shapes = AddMark(point, kind == Tufts::Drifts ? DRIFT_RADIUS : TUFT_RADIUS);
  if (kind == Tufts::Flowers && random.Chance(FLOWER_SHARE)) {
    AddFlower(shapes, OnGround(point), size, random);
  } else if (kind == Tufts::Grass || kind == Tufts::Flowers) {
    AddGrass(shapes, OnGround(point), size, color, random);
  } else if (kind == Tufts::Pebbles || random.Chance(PEBBLE_SHARE)) {
    AddPebbles(shapes, point, kind == Tufts::Pebbles ? size : size * 0.7f, color, random);
  } else if (kind == Tufts::Drifts && random.Chance(DRIFT_SHARE)) {
    AddDrift(shapes, point, size, color, random);
  } else if (kind == Tufts::Ripples) {
    AddArc(shapes, OnGround(point), 1.2f * size, 0.16f * size, color);
    AddArc(shapes, OnGround(point + Vec2(0.55f, -0.55f) * size), 0.7f * size, 0.1f * size, color);
  } else {
    AddSparkle(shapes, OnGround(point), size, color);
  }
}

Shapes& Marks::AddMark(Vec2 center, float radius, bool isFlat) {
  const auto bits = [](float value) { return std::uint64_t{std::bit_cast<std::uint32_t>(value)}; };
  Random byPlace(bits(center.x) << 32 | bits(center.y));
  const float margin = isFlat ? FLAT_HIDDEN_MARGIN : HIDDEN_MARGIN;
  return m_marks.emplace_back(Mark{OnGround(center), radius, byPlace.Value(), {}, margin}).shapes;
}

void Marks::HideUnder(std::span<const Polygon> covers, const Mat4& toWorld) {
  std::vector<Rect> bounds;
  for (const Polygon& cover : covers) bounds.push_back(BoundsOf(cover));
  for (Mark& mark : m_marks) {
    const Vec2 center = GroundPoint(toWorld * Vec4(mark.center, 1));
    mark.cover = -1;
    for (std::size_t i = 0; i < covers.size() && mark.cover < 0; ++i) {
      if (bounds[i].Contains(center) && IsInside(center, covers[i]) &&
          DistanceToLine(center, covers[i], true) > mark.radius + mark.hiddenMargin) {
        mark.cover = static_cast<int>(i);
      }
    }
  }
}

void Marks::Draw(DrawList& list, std::span<const bool> isCoverShown) const {
  const Frustum view = list.LocalView();
  for (const Mark& mark : m_marks) {
    if (mark.cover >= 0 && isCoverShown[mark.cover]) continue;
    if (!view.Touches(mark.center, mark.radius)) continue;
    // Seen from afar, marks strewn evenly over the ground crowd together on the screen. As many are drawn there as
    // keep them as thick on the screen as where they are seen at full size, and the last of them fade in and out.
    const float size = list.PixelsPerUnitAt(mark.center) / FULL_DETAIL_PIXELS_PER_UNIT, share = size * size;
    if (share <= 0) continue;
    const float opacity = Clamp01((share * (1 + FADING_SHARE) - mark.rarity) / (FADING_SHARE * share));
    if (opacity > 0) mark.shapes.Draw(list, opacity);
  }
}

}  // namespace engine
