/*
 * Stamps a brush into a render texture that the object's renderer shows, and counts the grid cells
 * that were painted in. A screen point becomes a ray, the ray's hit a texture coordinate, and
 * that, once limited, a stamp and a marked cell. Created builds the texture, the grid and the
 * paint material that drawing relies on, and Started then clears the board.
 */
#include "baselib/ui/ov_drawingboard.h"

#include <stdexcept>

#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace baselib {
namespace {

constexpr Rect WHOLE{Vec2(0), Vec2(1)};
/// Kept free along the edges, besides what LimitRange leaves out.
constexpr float EDGE_MARGIN = 0.01f;

}  // namespace

void OVDrawingboard::Describe(Fields<OVDrawingboard>& fields) {
  fields.Optional("TextureWith", &OVDrawingboard::TextureWith);
  fields.Optional("TextureHeigth", &OVDrawingboard::TextureHeigth);
  fields.Optional("PaintBrush", &OVDrawingboard::PaintBrush);
  fields.Optional("PaintShader", &OVDrawingboard::PaintShader);
  fields.Optional("ClearColor", &OVDrawingboard::ClearColor);
  fields.Optional("IsCircleLimit", &OVDrawingboard::IsCircleLimit);
  fields.Optional("CircleLimitRadius", &OVDrawingboard::CircleLimitRadius);
  fields.Optional("LimitRange", &OVDrawingboard::LimitRange);
  fields.Optional("Linegap", &OVDrawingboard::Linegap);
  fields.Optional("FillTileNum", &OVDrawingboard::FillTileNum);
  fields.Optional("IsSeamless", &OVDrawingboard::IsSeamless);
  fields.Action("Clear", &OVDrawingboard::Clear);
}

void OVDrawingboard::SetPaintBrushShader(std::string_view name) { mPaintMat = Material::WithShader(name); }

void OVDrawingboard::Clear() {
  if (mRenderTexture) ClearTexture(*mRenderTexture, ClearColor);
  // Unmarks the cells but keeps their number, which Created has set. The count has to go back to
  // zero with them.
  mFillSign.assign(mFillSign.size(), false);
  mCurFillCount = 0;
}

bool OVDrawingboard::DrawPoint(Vec2 screenPos, Color color, Vec2 scale) {
  const Ref<Camera> camera = Camera::Main();
  return camera && DrawPoint(camera->ScreenToRay(screenPos), color, scale);
}

bool OVDrawingboard::DrawPoint(const Ray& ray, Color color, Vec2 scale) {
  bool didPaint = false;
  // All hits along the ray are looked at, so an object in front of the board does not stop the
  // painting.
  for (const Hit& hit : Physics::CastRayAll(ray, ENDLESS, {~LayerMask::Of({"Ignore Raycast"})})) {
    const Ref<MeshCollider> surface = hit.collider.As<MeshCollider>();
    // The stamp's place comes from the hit's texture coordinate, which is taken from a mesh
    // collider that is not convex, and only on this object.
    if (hit.object != &Owner() || !surface || surface->IsConvex()) continue;
    Paint(Limited(hit.uv), color, scale);
    didPaint = true;
  }
  return didPaint;
}

void OVDrawingboard::DrawLine(Vec2 screenStartPos, Vec2 screenEndPos, Color color, Vec2 scale) {
  // At least one step, since the loop divides by it. A Linegap of 8 gives nine points, both ends
  // included, whatever the line's length.
  const int steps = std::max(Linegap, 1);
  for (int step = 0; step <= steps; ++step) {
    DrawPoint(Lerp(screenStartPos, screenEndPos, static_cast<float>(step) / steps), color, scale);
  }
}

bool OVDrawingboard::IsFinishDraw(float passingRate) const {
  // The grid is empty until Created has run, and the test keeps that from dividing by zero. With
  // 100 cells, 75 marked ones give 0.75.
  return !mFillSign.empty() && static_cast<float>(mCurFillCount) / mFillSign.size() >= passingRate;
}

void OVDrawingboard::RenderToTexture(RenderTexture& dest, const Picture& src, Vec2 posInPixel, Color color,
                                     Vec2 scale) const {
  mPaintMat->color = color;
  // Turns the height over, from counting down from the top to counting up from the bottom: 56 in a
  // texture 256 high becomes 200.
  const Vec2 center(posInPixel.x, dest.Size().y - posInPixel.y);
  const Vec2 half = src.PixelSize() * scale * 0.5f;
  dest.Draw([&](DrawList& list) { list.AddPicture(src, {center - half, center + half}, WHOLE, WHITE, &mPaintMat); });
}

void OVDrawingboard::RenderToTexture(RenderTexture& dest, const Picture& src, Vec2 posInPixelStart, Vec2 posInPixelEnd,
                                     Color color, Vec2 scale) const {
  const Vec2 line = posInPixelEnd - posInPixelStart;
  // A line of 20 pixels with a gap of 8 is stamped at 0, 8 and 16. Its end gets a stamp only when
  // the length is a multiple of the gap.
  for (int distance = 0; distance <= glm::length(line); distance += std::max(Linegap, 1)) {
    RenderToTexture(dest, src, posInPixelStart + Normalized(line) * static_cast<float>(distance), color, scale);
  }
}

void OVDrawingboard::ClearTexture(RenderTexture& rtt, Color color) const {
  const Material cover = Material::WithShader("OVShader/CoverDest");
  cover->color = color;
  // Blending in a fully transparent colour, such as the default ClearColor, would leave the old
  // paint in place.
  cover->blend = Blend::Replace;
  rtt.Draw([&](DrawList& list) { list.AddPicture(mNoneTexture, {Vec2(0), rtt.Size()}, WHOLE, WHITE, &cover); });
}

void OVDrawingboard::Loaded() {
  // Created divides by this number, and MarkCell needs at least one cell to clamp to.
  if (FillTileNum < 1) throw std::invalid_argument("FillTileNum must be at least 1");
}

void OVDrawingboard::Created() {
  mNoneTexture = Picture::Find("Textures/none_texture");
  if (!PaintBrush) PaintBrush = mNoneTexture;
  mRenderTexture = std::make_shared<RenderTexture>(TextureWith, TextureHeigth);
  if (const Ref<Renderer> renderer = GetComponent<Renderer>())
    renderer->OwnMaterial()->picture = Picture(mRenderTexture);
  mFillSign.assign(static_cast<std::size_t>(FillTileNum) * FillTileNum, false);
  mTileLocationSize = Vec2(1.0f / FillTileNum);
  SetPaintBrushShader(PaintShader);
}

void OVDrawingboard::Destroyed() {
  // The renderer's material lets go of the texture before the board does.
  if (const Ref<Renderer> renderer = GetComponent<Renderer>()) renderer->OwnMaterial()->picture = {};
  mRenderTexture = nullptr;
  mNoneTexture = {};
}

Vec2 OVDrawingboard::Limited(Vec2 uv) const {
  // Goes from the centre towards the point by at most the radius: a point inside the circle stays,
  // and one outside lands on its rim.
  if (IsCircleLimit) return MoveTowards(WHOLE.Center(), uv, CircleLimitRadius);
  // A LimitRange of 0.9 leaves 0.05 + 0.01 on each side, so coordinates are held between 0.06 and
  // 0.94.
  const Vec2 margin = (1.0f - LimitRange) * 0.5f + EDGE_MARGIN;
  return glm::min(glm::max(uv, margin), 1.0f - margin);
}

void OVDrawingboard::Paint(Vec2 uv, Color color, Vec2 scale) {
  const Vec2 size = mRenderTexture->Size();
  const Vec2 pixel = Vec2(uv.x, 1 - uv.y) * size;
  // A seamless board draws nine copies, each a whole board apart. What hangs over one edge then
  // shows at the opposite one, and the copies that lie outside do not show.
  const int reach = IsSeamless ? 1 : 0;
  for (int column = -reach; column <= reach; ++column) {
    for (int row = -reach; row <= reach; ++row) {
      RenderToTexture(*mRenderTexture, PaintBrush, pixel + Vec2(column, row) * size, color, scale);
    }
  }
  // Only the cell under the stamp's centre is marked, however large the brush is.
  MarkCell(uv);
}

void OVDrawingboard::MarkCell(Vec2 uv) {
  // The far edge belongs to the last cell.
  const glm::ivec2 cell = glm::clamp(glm::ivec2(uv / mTileLocationSize), 0, FillTileNum - 1);
  // An element of a vector<bool> comes as a proxy, so the assignment below writes to the grid
  // itself. With 10 cells to a side, (0.94, 0.06) is cell (9, 0), at index 9.
  auto isMarked = mFillSign.at(cell.x + FillTileNum * cell.y);
  if (!isMarked) ++mCurFillCount;
  isMarked = true;
}

}  // namespace baselib
