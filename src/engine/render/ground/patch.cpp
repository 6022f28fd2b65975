#include "engine/render/ground/patch.h"

#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr float RIM_WIDTH = 0.18f;
constexpr float RIM_LIGHT = 0.3f, EDGE_SHADE = 0.45f;
constexpr float TUFT_SHADE = 0.8f, RIPPLE_SHADE = 0.5f;
/// Marks may hide under this many of the patches and ponds over them; more are not looked for.
constexpr std::size_t MOST_COVERS = 16;
/// A hole in the fill stops this far inside the edge of what covers it, and as far from the fill's own edge and the
/// other holes, so that no pixel along the edge is left undrawn.
constexpr float HOLE_MARGIN = 0.1f;

}  // namespace

void Patch::Describe(Fields<Patch>& fields) {
  fields.Base<Renderer>();
  fields.Optional("color", &Patch::m_color);
  fields.Optional("lip", &Patch::m_lip);
  fields.Optional("edgeColor", &Patch::m_edgeColor);
  fields.Optional("blotches", &Patch::m_blotches);
  fields.Optional("tufts", &Patch::m_tufts);
  fields.Optional("tuftDensity", &Patch::m_tuftDensity);
  fields.Optional("tuftColor", &Patch::m_tuftColor);
  fields.Optional("seed", &Patch::m_seed);
}

Bounds Patch::LocalBounds() const { return BoundsAround(OutlinePoints(), 1 + 2 * m_lip); }

const Coast& Patch::GetCoast() const {
  if (!m_coast) m_coast.emplace(OutlinePoints(), Coast::Side::Outside);
  return *m_coast;
}

std::optional<Color> Patch::PlainColor() const {
  if (material || m_color.a < 1) return std::nullopt;
  return m_color;
}

Polygon Patch::OpaqueTop() const {
  if (!PlainColor()) return {};
  return WorldPolygon(GetCoast().Points());
}

Marks Patch::StrewMarks() const {
  Random random(m_seed);
  const Color shaded = Deepened(m_color, m_tufts == Tufts::Ripples ? RIPPLE_SHADE : TUFT_SHADE);
  Marks marks;
  marks.StrewBlotches(OutlinePoints(), m_color, m_blotches, random);
  marks.StrewTufts(OutlinePoints(), m_tufts, m_tuftColor.value_or(shaded), m_tuftDensity, random);
  // Those under a patch or a pond drawn over this one cost their pixels for nothing, such as a village's own ground
  // under its quarters.
  m_covers = CoversOver(LastStage());
  if (m_covers.size() > MOST_COVERS) m_covers.resize(MOST_COVERS);
  std::vector<Polygon> areas;
  for (const Cover& cover : m_covers) areas.push_back(cover.area);
  marks.HideUnder(areas, Owner().WorldMatrix());
  return marks;
}

std::optional<HoledPolygon> Patch::CutFill() const {
  const Polygon& outline = GetCoast().Points();
  const Mat4 toLocal = glm::inverse(Owner().WorldMatrix());
  std::vector<Polygon> holes;
  std::vector<Rect> taken;
  for (const Cover& cover : m_covers) {
    Polygon hole;
    for (const Vec2 point : cover.area) hole.push_back(GroundPoint(toLocal * Vec4(OnGround(point), 1)));
    if (SignedArea(hole) < 0) std::ranges::reverse(hole);
    const std::vector<Vec2> normals = Normals(hole, true);
    for (std::size_t i = 0; i < hole.size(); ++i) hole[i] -= normals[i] * HOLE_MARGIN;
    const Rect bounds{BoundsOf(hole).min - HOLE_MARGIN, BoundsOf(hole).max + HOLE_MARGIN};
    const bool isApart = std::ranges::none_of(taken, [&](const Rect& other) { return bounds.Overlaps(other); });
    const bool isInside = std::ranges::all_of(hole, [&](Vec2 point) {
      return IsInside(point, outline) && DistanceToLine(point, outline, true) > HOLE_MARGIN;
    });
    if (!isApart || !isInside || SignedArea(hole) <= 0) continue;
    holes.push_back(std::move(hole));
    taken.push_back(bounds);
  }
  if (holes.empty()) return std::nullopt;
  return TriangulateWithHoles(outline, holes);
}

void Patch::DrawStage(DrawList& list, Stage /*stage*/) const {
  DrawLip(list);
  DrawTop(list);
}

void Patch::DrawLip(DrawList& list) const {
  if (m_lip > 0) GetCoast().DrawLip(list, m_lip, m_color);
}

void Patch::DrawTop(DrawList& list) const {
  // A raised edge catches the light; a flat one is drawn with a line.
  const Color edge = m_lip > 0 ? Sunlit(m_color, RIM_LIGHT) : Deepened(m_color, EDGE_SHADE);
  if (!m_marks) m_marks = StrewMarks();
  std::array<bool, MOST_COVERS> isShown{};
  const Camera* camera = list.CurrentCamera();
  for (std::size_t i = 0; i < m_covers.size(); ++i) {
    const Ref<GroundArt>& art = m_covers[i].art;
    isShown[i] = art && art->IsActiveAndEnabled() && (!camera || camera->cullingMask.Contains(art->Owner().GetLayer()));
  }
  if (list.IsLaid(*this)) {
    GetCoast().DrawFillEdge(list, m_color);
  } else {
    // Not an island's: it is most often laid beneath the sea, and cutting its quarters and ponds out of it would cost
    // tens of milliseconds in the frame that first draws it otherwise.
    if (!std::exchange(m_isFillCut, true) && LastStage() == Stage::Patch) m_cutFill = CutFill();
    const bool isAllShown = std::all_of(isShown.begin(), isShown.begin() + m_covers.size(), std::identity());
    GetCoast().DrawFill(list, m_color, material, m_cutFill && isAllShown ? &*m_cutFill : nullptr);
  }
  GetCoast().DrawRim(list, RIM_WIDTH, m_edgeColor.value_or(edge));
  m_marks->Draw(list, isShown);
}

}  // namespace engine
