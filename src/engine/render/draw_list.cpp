#include "engine/render/draw_list.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/gl/batcher.h"
#include "engine/render/gl/shader.h"
#include "engine/render/picture.h"
#include "engine/render/polygon.h"

namespace engine {
namespace {

constexpr std::size_t QUAD_CORNERS = 4;
constexpr std::size_t MOST_QUADS_AT_ONCE = 1024;
constexpr std::array<std::uint16_t, 3 * (Picture::MAX_OUTLINE - 2)> FAN_INDICES{0, 1, 2, 0, 2, 3, 0, 3, 4,
                                                                                0, 4, 5, 0, 5, 6, 0, 6, 7};

std::span<const std::uint16_t> IndicesOfQuads(std::size_t count) {
  static const std::vector<std::uint16_t> indices = [] {
    std::vector<std::uint16_t> all;
    for (std::size_t quad = 0; quad < MOST_QUADS_AT_ONCE; ++quad) {
      for (const std::uint16_t corner : QUAD_INDICES) all.push_back(quad * QUAD_CORNERS + corner);
    }
    return all;
  }();
  return std::span(indices).first(count * QUAD_INDICES.size());
}

/// Where the four lines of a nine-slice grid lie along one axis. Borders too wide to fit shrink alike.
std::array<float, 4> SliceLines(float low, float high, float lowBorder, float highBorder) {
  const float borders = lowBorder + highBorder;
  const float scale = borders > 0 ? std::clamp((high - low) / borders, -1.0f, 1.0f) : 0;
  return {low, low + lowBorder * scale, high - highBorder * scale, high};
}

/// Whether drawing only the picture's outline is cheaper than drawing its rectangle. Without a graphics card each
/// triangle costs as much as many pixels, and the pixels along each inner edge are shaded twice.
bool IsWorthCutting(const Picture& picture, const Mat4& toClip, Vec2 targetSize) {
  constexpr float PIXELS_PER_TRIANGLE = 50, PIXELS_PER_EDGE_PIXEL = 4;
  const Vec2 toPixels = targetSize * 0.5f / toClip[3].w;
  const float pixelsPerArea = std::abs(Turn(Vec2(0), Vec2(toClip[0]) * toPixels, Vec2(toClip[1]) * toPixels));
  const Vec2 size = picture.Trimmed().Size();
  const float whole = size.x * size.y * pixelsPerArea, cut = SignedArea(picture.Outline()) * pixelsPerArea;
  const float extraTriangles = static_cast<float>(picture.Outline().size()) - QUAD_CORNERS;
  return whole - cut > extraTriangles * (PIXELS_PER_TRIANGLE + PIXELS_PER_EDGE_PIXEL * std::sqrt(cut));
}

}  // namespace

DrawList::DrawList(Vec2 targetSize) : m_targetSize(targetSize), m_batcher(std::make_unique<Batcher>(targetSize)) {
  SetCamera(nullptr);
}

DrawList::~DrawList() = default;

void DrawList::SetCamera(const Camera* camera) {
  m_camera = camera;
  m_laid = nullptr;
  if (camera) {
    m_projection = camera->WorldToClip(m_targetSize.x / m_targetSize.y);
  } else {
    m_projection = glm::ortho(0.0f, m_targetSize.x, 0.0f, m_targetSize.y);
    // In pixels nothing is too near or too far.
    m_projection[2][2] = 0;
  }
  SetTransform(Mat4(1));
}

void DrawList::SetTransform(const Mat4& transform) {
  m_transform = transform;
  m_toClip = m_projection * transform;
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                            const Paint& paint) {
  m_batcher->Add(vertices, indices, m_toClip, paint);
}

void DrawList::AddQuads(std::span<const Vertex> vertices, const Paint& paint) {
  while (const std::size_t count = std::min(vertices.size() / QUAD_CORNERS, MOST_QUADS_AT_ONCE)) {
    AddTriangles(vertices.first(count * QUAD_CORNERS), IndicesOfQuads(count), paint);
    vertices = vertices.subspan(count * QUAD_CORNERS);
  }
}

void DrawList::AddPicture(const Picture& picture, const Mat4& placement, Color tint, const Material* material) {
  // Sampling blends a pixel of the picture with its neighbours, and at a smaller level, which a page is drawn at until
  // its finer ones are up, with theirs in turn: at the smallest, four of the picture's pixels to a side of each.
  constexpr float BLENDED_PIXELS = 8, BLENDED_ON_SCREEN = 1;
  const std::uint32_t before = m_batcher->Added();
  DrawPicture(picture, placement, tint, material);
  if (picture.OpaqueAreas().empty() || !IsOpaque(tint, material)) return;
  const float blended = BLENDED_PIXELS / picture.PixelsPerUnit();
  for (const Vec4& area : picture.OpaqueAreas()) {
    Hide({Vec2(area.x, area.y) + blended, Vec2(area.z, area.w) - blended}, placement, BLENDED_ON_SCREEN, before);
  }
}

bool DrawList::IsOpaque(Color tint, const Material* material) {
  if (!material || !*material) return tint.a >= 1;
  const Material::Settings& settings = *material->operator->();
  return tint.a * settings.color.a >= 1 && settings.blend != Blend::Additive &&
         (!settings.shader || settings.shader == &Shader::Named(Material::DEFAULT_SHADER));
}

void DrawList::Hide(const Rect& area, const Mat4& placement, float inset, std::uint32_t before) {
  const Mat4 toClip = m_toClip * placement;
  const auto quad = RectangleQuad(area, {}, WHITE);
  std::array<Vec4, QUAD_CORNERS> corners;
  for (std::size_t i = 0; i < QUAD_CORNERS; ++i) corners[i] = toClip * Vec4(quad[i].position, 1);
  // Only a rectangle at one depth, as the batcher cuts only there.
  if (!(corners[0].w > 0) ||
      std::ranges::any_of(corners, [&](const Vec4& corner) { return corner.w != corners[0].w; })) {
    return;
  }
  std::array<Vec2, QUAD_CORNERS> pixels;
  for (std::size_t i = 0; i < QUAD_CORNERS; ++i)
    pixels[i] = (Vec2(corners[i]) / corners[i].w * 0.5f + 0.5f) * m_targetSize;
  // Bottom left, top left, top right, bottom right. The top and the bottom must stay level; the sides may lean, as a
  // plant swaying in the wind does, and then the upright rectangle between them is hidden.
  constexpr float NEAR_ENOUGH = 1e-3f;
  if (std::abs(pixels[1].y - pixels[2].y) >= NEAR_ENOUGH || std::abs(pixels[0].y - pixels[3].y) >= NEAR_ENOUGH) return;
  const auto [bottomLeft, bottomRight] = std::minmax(pixels[0].x, pixels[3].x);
  const auto [topLeft, topRight] = std::minmax(pixels[1].x, pixels[2].x);
  const auto [bottom, top] = std::minmax(pixels[0].y, pixels[1].y);
  const Rect hidden{Vec2(std::max(bottomLeft, topLeft), bottom) + inset,
                    Vec2(std::min(bottomRight, topRight), top) - inset};
  if (hidden.min.x < hidden.max.x && hidden.min.y < hidden.max.y) m_batcher->Hide(hidden, before);
}

void DrawList::DrawPicture(const Picture& picture, const Mat4& placement, Color tint, const Material* material) {
  const std::span<const Vec2> outline = picture.Outline();
  const std::size_t count = std::min(outline.size(), Picture::MAX_OUTLINE);
  if (count < 3) return;
  // A shader of its own may do anything with the pixels.
  if (!picture.Gradient().empty() && !picture.IsSliced() && (!material || !*material || !(*material)->shader)) {
    return AddGradient(picture, placement, tint, material);
  }
  if (!IsWorthCutting(picture, m_toClip * placement, m_targetSize)) {
    const Rect trimmed = picture.Trimmed();
    auto quad = RectangleQuad(trimmed, {picture.UvAt(trimmed.min), picture.UvAt(trimmed.max)}, tint);
    for (Vertex& corner : quad) corner.position = placement * Vec4(corner.position, 1);
    return AddQuads(quad, {picture.GetTexture().get(), material});
  }
  std::array<Vertex, Picture::MAX_OUTLINE> vertices;
  for (std::size_t i = 0; i < count; ++i) {
    vertices[i] = {placement * Vec4(outline[i], 0, 1), picture.UvAt(outline[i]), tint};
  }
  AddTriangles(std::span(vertices).first(count), std::span(FAN_INDICES).first(3 * (count - 2)),
               {picture.GetTexture().get(), material});
}

void DrawList::AddGradient(const Picture& picture, const Mat4& placement, Color tint, const Material* material) {
  // Sampling holds the lowest and the highest row's colours out to the edges, and blends between the rows' middles.
  const std::span<const AtlasStop> stops = picture.Gradient();
  const Rect trimmed = picture.Trimmed();
  const auto colorOf = [&](const AtlasStop& stop) {
    return tint * Color{stop.color.r, stop.color.g, stop.color.b, stop.color.a};
  };
  std::array<Vertex, (MOST_GRADIENT_STOPS + 1) * QUAD_CORNERS> vertices;
  auto corner = vertices.begin();
  const auto addBand = [&](float bottom, Color low, float top, Color high) {
    for (const auto& [y, color] : {std::pair(bottom, low), {top, high}}) {
      *corner++ = {Vec3(placement * Vec4(trimmed.min.x, y, 0, 1)), Vec2(0), color};
    }
    for (const auto& [y, color] : {std::pair(top, high), {bottom, low}}) {
      *corner++ = {Vec3(placement * Vec4(trimmed.max.x, y, 0, 1)), Vec2(0), color};
    }
  };
  const std::size_t count = std::min(stops.size(), MOST_GRADIENT_STOPS);
  addBand(trimmed.min.y, colorOf(stops.front()), stops.front().height, colorOf(stops.front()));
  for (std::size_t i = 1; i < count; ++i) {
    addBand(stops[i - 1].height, colorOf(stops[i - 1]), stops[i].height, colorOf(stops[i]));
  }
  addBand(stops[count - 1].height, colorOf(stops[count - 1]), trimmed.max.y, colorOf(stops[count - 1]));
  AddQuads(std::span(vertices.begin(), corner), {.material = material});
}

void DrawList::AddPicture(const Picture& picture, const Rect& target, const Rect& source, Color tint,
                          const Material* material) {
  if (!picture) {
    // A plain backdrop over the whole screen hides all that came before, and a fill costs nothing a pixel.
    if ((!material || !*material) && tint.a >= 1 && Covers(target)) return Fill(tint);
    const std::uint32_t before = m_batcher->Added();
    AddQuads(RectangleQuad(target, source, tint), {.material = material});
    if (IsOpaque(tint, material)) Hide(target, Mat4(1), 0, before);
    return;
  }

  const Rect frame = picture.Frame();
  const Rect wanted{frame.min + source.min * frame.Size(), frame.min + source.max * frame.Size()};
  if (wanted.Width() == 0 || wanted.Height() == 0) return;
  const Vec2 scale = target.Size() / wanted.Size();
  const Vec2 origin = target.min - wanted.min * scale;
  if (source == Rect{Vec2(0), Vec2(1)}) {
    return AddPicture(picture, glm::scale(glm::translate(Mat4(1), Vec3(origin, 0)), Vec3(scale, 1)), tint, material);
  }
  const Rect trimmed = picture.Trimmed();
  if (picture.Outline().empty()) return;
  const Rect shown{glm::clamp(wanted.min, trimmed.min, trimmed.max), glm::clamp(wanted.max, trimmed.min, trimmed.max)};
  AddQuads(RectangleQuad({origin + shown.min * scale, origin + shown.max * scale},
                         {picture.UvAt(shown.min), picture.UvAt(shown.max)}, tint),
           {picture.GetTexture().get(), material});
}

void DrawList::AddSlicedPicture(const Picture& picture, const Rect& target, float borderScale, Color tint,
                                const Material* material) {
  if (!picture.IsSliced()) return AddPicture(picture, target, {Vec2(0), Vec2(1)}, tint, material);

  const Rect frame = picture.Frame();
  const Vec4 own = picture.Borders();
  const Vec4 drawn = own * borderScale;
  const auto xs = SliceLines(target.min.x, target.max.x, drawn[0], drawn[2]);
  const auto ys = SliceLines(target.min.y, target.max.y, drawn[1], drawn[3]);
  const auto us = SliceLines(frame.min.x, frame.max.x, own[0], own[2]);
  const auto vs = SliceLines(frame.min.y, frame.max.y, own[1], own[3]);
  // A middle of one colour needs no sampling, unless a shader of its own does something with the pixels.
  const bool isMiddlePlain = !picture.Gradient().empty() && (!material || !*material || !(*material)->shader);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect area{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
      if (row == 1 && column == 1 && isMiddlePlain) {
        const Vec4 middle = picture.Gradient().front().color;
        const Color color = tint * Color{middle.r, middle.g, middle.b, middle.a};
        const std::uint32_t before = m_batcher->Added();
        AddQuads(RectangleQuad(area, {}, color), {.material = material});
        if (IsOpaque(color, material)) Hide(area, Mat4(1), 0, before);
        continue;
      }
      const Rect uv{picture.UvAt({us[column], vs[row]}), picture.UvAt({us[column + 1], vs[row + 1]})};
      AddQuads(RectangleQuad(area, uv, tint), {picture.GetTexture().get(), material});
    }
  }
}

void DrawList::PushClip(const Rect& area) {
  Rect pixels{Vec2(ENDLESS), Vec2(-ENDLESS)};
  for (const Vertex& corner : RectangleQuad(area, {}, WHITE)) {
    const Vec4 clip = m_toClip * Vec4(corner.position, 1);
    const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * m_targetSize;
    pixels = {glm::min(pixels.min, pixel), glm::max(pixels.max, pixel)};
  }
  m_batcher->PushClip(pixels);
}

void DrawList::PopClip() { m_batcher->PopClip(); }

bool DrawList::IsUpright(const Rect& area) const {
  // Within this much of a pixel, a clip to the corners' box cuts where the edges would.
  constexpr float NEAR_ENOUGH = 1e-3f;
  std::array<Vec2, QUAD_CORNERS> pixels;
  const auto quad = RectangleQuad(area, {}, WHITE);
  for (std::size_t i = 0; i < QUAD_CORNERS; ++i) {
    const Vec4 clip = m_toClip * Vec4(quad[i].position, 1);
    if (clip.w <= 0) return false;
    pixels[i] = (Vec2(clip) / clip.w * 0.5f + 0.5f) * m_targetSize;
  }
  // Bottom left, top left, top right, bottom right: the left and right edges keep their x, the others their y.
  return std::abs(pixels[0].x - pixels[1].x) < NEAR_ENOUGH && std::abs(pixels[2].x - pixels[3].x) < NEAR_ENOUGH &&
         std::abs(pixels[1].y - pixels[2].y) < NEAR_ENOUGH && std::abs(pixels[0].y - pixels[3].y) < NEAR_ENOUGH;
}

void DrawList::PushMask(const std::function<void()>& addShape, bool isInverted) {
  m_batcher->PushMask(addShape, isInverted);
}

void DrawList::PopMask() { m_batcher->PopMask(); }

void DrawList::Fill(Color color) {
  m_laid = nullptr;
  m_batcher->Fill(color);
}

bool DrawList::Covers(const Rect& area) const {
  if (!m_batcher->IsUnrestricted()) return false;
  std::array<Vec2, QUAD_CORNERS> corners;
  const auto quad = RectangleQuad(area, {}, WHITE);
  for (std::size_t i = 0; i < QUAD_CORNERS; ++i) {
    const Vec4 clip = m_toClip * Vec4(quad[i].position, 1);
    if (clip.w <= 0) return false;
    corners[i] = Vec2(clip) / clip.w;
  }
  // The target's corners must all lie on the inner side of each of the area's edges, which run round it in order. An
  // area that ends at the target's edge may miss it by rounding.
  constexpr float ROUNDING = 1e-3f;
  for (std::size_t i = 0; i < QUAD_CORNERS; ++i) {
    const Vec2 from = corners[i], to = corners[(i + 1) % QUAD_CORNERS];
    for (const Vec2 screen : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      if (Turn(from, to, screen) > ROUNDING) return false;
    }
  }
  return true;
}

bool DrawList::IsCoveredBy(std::span<const Vec2> ground) const {
  if (!m_batcher->IsUnrestricted() || ground.empty()) return false;
  // No edge may come near the view, and the view's corners must all fall inside.
  const Frustum view = LocalView();
  for (Vec2 before = ground.back(); const Vec2 point : ground) {
    if (view.Touches(OnGround((before + point) * 0.5f), glm::distance(before, point) * 0.5f)) return false;
    before = point;
  }
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
    const std::optional<Vec2> seen = GroundAt(corner);
    if (!seen || !IsInside(*seen, ground)) return false;
  }
  return true;
}

bool DrawList::FillIfCovered(std::span<const Vec2> ground, Color color) {
  if (!IsCoveredBy(ground)) return false;
  Fill(color);
  return true;
}

std::optional<Vec2> DrawList::GroundAt(Vec2 target) const {
  const Mat4 fromClip = glm::inverse(m_toClip);
  const Vec4 near = fromClip * Vec4(target, -1, 1), far = fromClip * Vec4(target, 1, 1);
  const Vec3 from = Vec3(near) / near.w, to = Vec3(far) / far.w;
  if (!(from.y > 0 && to.y < 0)) return std::nullopt;
  return GroundPoint(glm::mix(from, to, from.y / (from.y - to.y)));
}

float DrawList::PixelsPerUnitAt(Vec3 point) const {
  const Vec4 at = m_toClip * Vec4(point, 1), beside = m_toClip * Vec4(point + RIGHT, 1);
  if (at.w <= 0 || beside.w <= 0) return 0;
  return glm::length((Vec2(beside) / beside.w - Vec2(at) / at.w) * m_targetSize * 0.5f);
}

double DrawList::PixelsDrawn() const { return m_batcher->PixelsDrawn(); }

int DrawList::Submit() {
  m_laid = nullptr;
  return m_batcher->Submit();
}

}  // namespace engine
