#include "engine/render/gl/batcher.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/render/gl/shader.h"
#include "engine/render/gl/shared_sheet.h"
#include "engine/render/polygon.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr unsigned BEHIND = 1 << 4;
constexpr std::size_t DEEPEST_MASK = 8;
/// A multiple of three that a 16-bit index reaches.
constexpr std::size_t MOST_SHAPE_CORNERS = 3 * 20000;
constexpr Rect NOWHERE{Vec2(ENDLESS), Vec2(-ENDLESS)};
/// A texture is drawn from its next smaller level once this many of its pixels fall on one of the target's. Choosing
/// here is both sharper and, under software drawing, cheaper than leaving it to the sampler.
constexpr float MOST_TEXELS_PER_PIXEL = 3;
/// What is drawn at less than this strength moves no pixel by more than five steps of 255, which cannot be told from
/// nothing, yet costs as much a pixel as at full strength: the last frame of a fade, which may stop a frame short.
constexpr float FAINTEST_SHOWN = 0.02f;

/// A hidden area smaller than this many pixels is not worth the triangles that cutting it out adds.
constexpr float LEAST_HIDDEN = 1024;
/// A piece of a cut triangle smaller than this many pixels covers no pixel's middle.
constexpr float LEAST_PIECE = 1e-3f;

const Material::Settings& MaterialOf(const Paint& paint) {
  static const Material::Settings plain;
  return paint.material && *paint.material ? *paint.material->operator->() : plain;
}

bool IsEmpty(const Rect& area) { return !(area.min.x < area.max.x && area.min.y < area.max.y); }
Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

glm::u8vec4 Pack(Color color, bool isAdditive) {
  const Vec4 straight = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f);
  return Vec4(Vec3(straight) * straight.a, isAdditive ? 0 : straight.a) * 255.0f + 0.5f;
}

/// Keeps the part of a convex polygon on the side of a plane where `distance` is not negative.
template <class Point, class Distance>
void KeepSide(std::vector<Point>& polygon, std::vector<Point>& kept, const Distance& distance) {
  kept.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point& from = polygon[i];
    const Point& to = polygon[(i + 1) % polygon.size()];
    const float a = distance(from), b = distance(to);
    if (a >= 0) kept.push_back(from);
    if ((a < 0) != (b < 0)) kept.push_back(glm::mix(from, to, a / (a - b)));
  }
  std::swap(polygon, kept);
}

/// A triangle in clip space, as it falls on the target in pixels within the clip: cut to the view in clip space, as
/// the graphics card does, then to the clip.
Polygon ClippedTriangle(const std::array<Vec4, 3>& corners, const Rect& clip, Vec2 targetSize) {
  static std::vector<Vec4> inView, spare;
  inView.assign(corners.begin(), corners.end());
  for (int axis = 0; axis < 3; ++axis) {
    KeepSide(inView, spare, [&](const Vec4& point) { return point.w - point[axis]; });
    KeepSide(inView, spare, [&](const Vec4& point) { return point.w + point[axis]; });
  }
  Polygon shown, spareShown;
  for (const Vec4& point : inView) {
    if (point.w > 0) shown.push_back((Vec2(point) * (0.5f / point.w) + 0.5f) * targetSize);
  }
  for (int axis = 0; axis < 2; ++axis) {
    KeepSide(shown, spareShown, [&](Vec2 point) { return point[axis] - clip.min[axis]; });
    KeepSide(shown, spareShown, [&](Vec2 point) { return clip.max[axis] - point[axis]; });
  }
  return shown;
}

/// A part of a triangle, convex, whose corners share one depth.
using Piece = std::vector<ClipVertex>;

ClipVertex Between(const ClipVertex& from, const ClipVertex& to, float along) {
  const Vec4 color = glm::mix(Vec4(from.color), Vec4(to.color), along) + 0.5f;
  return {glm::mix(from.position, to.position, along), glm::mix(from.uv, to.uv, along),
          std::lerp(from.mipLevel, to.mipLevel, along), std::lerp(from.parameter, to.parameter, along),
          glm::u8vec4(color)};
}

}  // namespace

Batcher::Batcher(Vec2 targetSize)
    : m_targetSize(targetSize),
      m_defaultShader(&Shader::Named(Material::DEFAULT_SHADER)),
      m_flatShader(&Shader::Named("Shapes/Flat")),
      m_clips{{Vec2(0), targetSize}} {}

void Batcher::Add(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices, const Mat4& toClip,
                  const Paint& paint) {
  const Color tint = MaterialOf(paint).color * Color{1, 1, 1, paint.opacity};
  const auto isUnseen = [&](const Vertex& vertex) { return vertex.color.a * tint.a < FAINTEST_SHOWN; };
  if (MaterialOf(paint).blend != Blend::Replace && std::all_of(vertices.begin(), vertices.end(), isUnseen)) return;

  m_projected.resize(std::max(m_projected.size(), vertices.size()));
  for (std::size_t i = 0; i < vertices.size(); ++i) Project(i, toClip * Vec4(vertices[i].position, 1));
  AddProjected(vertices, indices, paint);
}

void Batcher::AddProjected(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                           const Paint& paint) {
  const std::uint32_t draw = m_added++;
  // A draw is cut only if all of it lies at one depth, so that two of its triangles that share an edge are both cut.
  const float depth = vertices.empty() ? 0 : m_projected[0].clip.w;
  m_isAtOneDepth.push_back(depth > 0 && std::all_of(m_projected.begin(), m_projected.begin() + vertices.size(),
                                                    [&](const Projected& corner) { return corner.clip.w == depth; }));
  const Material::Settings& material = MaterialOf(paint);
  const Color tint = material.color * Color{1, 1, 1, paint.opacity};
  const Rect area = Intersection(Cull(indices), m_clips.back());
  if (IsEmpty(area)) return;
  // A shape sets its bit; clearing it at the end writes zero.
  if (m_stencil.isWriting && m_stencil.value != 0) {
    Mask& mask = m_masks.back();
    mask.shapeArea = Union(mask.shapeArea, area);
    for (const std::uint16_t index : m_kept) mask.shape.push_back(m_projected[index].clip);
  }
  m_pixels += CoveredPixels();

  const Source source = SourceFor(vertices, paint.texture, material.shader ? material.shader : m_defaultShader);
  const bool isAdditive = paint.isAdditive || material.blend == Blend::Additive;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    if (!m_projected[i].isUsed) continue;
    m_projected[i].index = static_cast<std::uint32_t>(m_vertices.size());
    m_vertices.push_back({m_projected[i].clip, source.area.min + vertices[i].uv * source.area.Size(),
                          static_cast<float>(source.mipLevel), paint.parameter,
                          Pack(vertices[i].color * tint, isAdditive)});
  }

  const DrawState state{source.shader, source.texture, material.blend != Blend::Replace, m_stencil, m_clips.back()};
  Batch& batch = BatchFor(state, material.floats, area);
  for (const std::uint16_t index : m_kept) batch.indices.push_back(m_projected[index].index);
  std::vector<std::uint32_t>& draws = m_drawOfTriangle[&batch - m_batches.data()];
  draws.insert(draws.end(), m_kept.size() / 3, draw);
}

Batcher::Source Batcher::SourceFor(std::span<const Vertex> vertices, const Texture* texture,
                                   const Shader* shader) const {
  // Sampling is most of the cost of a pixel, so what has no texture does without.
  if (!texture) return {shader == m_defaultShader ? m_flatShader : shader};
  const int level = MipLevel(vertices, *texture);
  // Any other shader may do sums with its texture coordinates.
  if (shader == m_defaultShader) {
    SharedSheet& sheet = SharedSheet::Instance();
    if (const std::optional<Rect> area = sheet.Place(*texture, level)) return {shader, &sheet, 0, *area};
  }
  texture->NeedLevel(level);
  return {shader, texture, level};
}

void Batcher::Project(std::size_t index, const Vec4& clip) {
  const unsigned outside = (clip.x < -clip.w) | (clip.x > clip.w) << 1 | (clip.y < -clip.w) << 2 |
                           (clip.y > clip.w) << 3 | (clip.w > 0 ? 0 : BEHIND);
  m_projected[index] = {clip, (Vec2(clip) * (0.5f / clip.w) + 0.5f) * m_targetSize, outside};
}

Rect Batcher::Cull(std::span<const std::uint16_t> indices) {
  m_kept.clear();
  Rect area = NOWHERE;
  for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
    const std::span<const std::uint16_t> corners = indices.subspan(first, 3);
    if (m_projected[corners[0]].outside & m_projected[corners[1]].outside & m_projected[corners[2]].outside) continue;
    for (const std::uint16_t index : corners) {
      m_kept.push_back(index);
      Projected& corner = m_projected[index];
      if (std::exchange(corner.isUsed, true)) continue;
      area = Union(area, corner.outside & BEHIND ? m_clips.front() : Rect{corner.pixel, corner.pixel});
    }
  }
  return area;
}

double Batcher::CoveredPixels() const {
  const Rect& clip = m_clips.back();
  double pixels = 0;
  for (std::size_t first = 0; first < m_kept.size(); first += 3) {
    const std::array<const Projected*, 3> corners{&m_projected[m_kept[first]], &m_projected[m_kept[first + 1]],
                                                  &m_projected[m_kept[first + 2]]};
    const auto isWithin = [&](const Projected* corner) {
      return !(corner->outside & BEHIND) && corner->pixel.x >= clip.min.x && corner->pixel.y >= clip.min.y &&
             corner->pixel.x <= clip.max.x && corner->pixel.y <= clip.max.y;
    };
    if (std::all_of(corners.begin(), corners.end(), isWithin)) {
      pixels += std::abs(Turn(corners[0]->pixel, corners[1]->pixel, corners[2]->pixel)) * 0.5;
      continue;
    }
    pixels += std::abs(
        SignedArea(ClippedTriangle({corners[0]->clip, corners[1]->clip, corners[2]->clip}, clip, m_targetSize)));
  }
  return pixels;
}

int Batcher::MipLevel(std::span<const Vertex> vertices, const Texture& texture) const {
  float texels = 0, pixels = 0;
  for (std::size_t first = 0; first < m_kept.size(); first += 3) {
    const std::uint16_t a = m_kept[first], b = m_kept[first + 1], c = m_kept[first + 2];
    texels += std::abs(Turn(vertices[a].uv, vertices[b].uv, vertices[c].uv));
    pixels += std::abs(Turn(m_projected[a].pixel, m_projected[b].pixel, m_projected[c].pixel));
  }
  texels *= texture.Size().x * texture.Size().y;
  int level = 0;
  for (; level + 1 < Texture::MIP_LEVELS && texels > pixels * MOST_TEXELS_PER_PIXEL; texels /= 4) ++level;
  return level;
}

Batch& Batcher::BatchFor(const DrawState& state, const Material::Floats& floats, const Rect& area) {
  const Vec2 cellsPerPixel = Vec2(COLUMNS, ROWS) / m_targetSize;
  const glm::ivec2 last = glm::min(glm::ivec2(area.max * cellsPerPixel), glm::ivec2(COLUMNS - 1, ROWS - 1));
  const glm::ivec2 first = glm::min(glm::ivec2(area.min * cellsPerPixel), last);
  const auto cellsOf = [&](int row) { return std::span(&m_topBatch[row * COLUMNS + first.x], last.x - first.x + 1); };

  std::uint16_t index = 0;
  for (int row = first.y; row <= last.y; ++row) {
    for (const std::uint16_t top : cellsOf(row)) index = std::max(index, top);
  }
  while (index < m_batchCount && (m_batches[index].state != state || m_batches[index].floats != floats)) ++index;
  for (int row = first.y; row <= last.y; ++row) std::ranges::fill(cellsOf(row), index);

  if (index == m_batchCount) {
    if (++m_batchCount > m_batches.size()) {
      m_batches.emplace_back();
      m_drawOfTriangle.emplace_back();
    }
    m_batches[index].state = state;
    m_batches[index].floats = floats;
    m_batches[index].indices.clear();
    m_drawOfTriangle[index].clear();
  }
  return m_batches[index];
}

void Batcher::PushClip(const Rect& area) {
  m_clips.push_back(Intersection({glm::round(area.min), glm::round(area.max)}, m_clips.back()));
}

void Batcher::PopClip() {
  if (m_clips.size() == 1) throw std::logic_error("No clip to pop");
  m_clips.pop_back();
}

void Batcher::PushMask(const std::function<void()>& addShape, bool isInverted) {
  if (m_masks.size() == DEEPEST_MASK) throw std::logic_error("Masks are nested too deeply");
  const auto bit = static_cast<std::uint8_t>(1 << m_masks.size());
  const StencilUse outer = m_stencil;
  m_masks.push_back({outer, NOWHERE, isInverted});
  m_stencil = {bit, bit, true};
  addShape();
  m_stencil = {static_cast<std::uint8_t>(outer.bits | bit),
               static_cast<std::uint8_t>(isInverted ? outer.value : outer.value | bit)};
}

void Batcher::PopMask() {
  if (m_masks.empty()) throw std::logic_error("No mask to pop");
  const Mask mask = std::move(m_masks.back());
  m_masks.pop_back();
  if (!IsEmpty(mask.shapeArea)) {
    // Cleared where the shape was drawn, which costs no more than the rectangle around it, and far less for a
    // shape of thin or scattered pieces.
    m_stencil = {static_cast<std::uint8_t>(1 << m_masks.size()), 0, true};
    static std::vector<Vertex> corners;
    static std::vector<std::uint16_t> indices;
    for (std::size_t first = 0; first < mask.shape.size(); first += MOST_SHAPE_CORNERS) {
      const std::size_t count = std::min(mask.shape.size() - first, MOST_SHAPE_CORNERS);
      corners.assign(count, {Vec3(0), Vec2(0), WHITE});
      indices.resize(count);
      std::iota(indices.begin(), indices.end(), 0);
      m_projected.resize(std::max(m_projected.size(), count));
      for (std::size_t i = 0; i < count; ++i) Project(i, mask.shape[first + i]);
      AddProjected(corners, indices, {});
    }
  }
  m_stencil = mask.outer;
}

void Batcher::Hide(const Rect& area, std::uint32_t before) {
  if (m_stencil.isWriting) return;
  // Cut along whole pixels, where the graphics card puts the corners on the cut exactly, so that where a piece of one
  // triangle meets an uncut edge of another along the cut, no pixel falls between them.
  Rect shown = Intersection({glm::ceil(area.min), glm::floor(area.max)}, m_clips.back());
  // A mask drawn outside of, such as a rounded rectangle's corners, leaves the rows between its pieces whole.
  for (const Mask& mask : m_masks) {
    if (!mask.isInverted) return;
    for (std::size_t first = 0; first + 2 < mask.shape.size(); first += 3) {
      Rect piece = NOWHERE;
      for (std::size_t i = first; i < first + 3; ++i) {
        const Vec4& corner = mask.shape[i];
        if (!(corner.w > 0)) return;
        const Vec2 pixel = (Vec2(corner) / corner.w * 0.5f + 0.5f) * m_targetSize;
        piece = Union(piece, {pixel, pixel});
      }
      if (IsEmpty(Intersection(piece, shown))) continue;
      if (piece.Center().y > shown.Center().y) {
        shown.max.y = std::min(shown.max.y, std::floor(piece.min.y));
      } else {
        shown.min.y = std::max(shown.min.y, std::ceil(piece.max.y));
      }
    }
  }
  if (IsEmpty(shown) || shown.Width() * shown.Height() < LEAST_HIDDEN) return;
  m_hidden.push_back({shown, before});
}

void Batcher::LeaveOutHidden() {
  if (m_hidden.empty()) return;
  const auto pixelOf = [&](const ClipVertex& corner) {
    return (Vec2(corner.position) / corner.position.w * 0.5f + 0.5f) * m_targetSize;
  };
  const auto areaOf = [&](const Piece& piece) {
    Polygon pixels;
    for (const ClipVertex& corner : piece) pixels.push_back(pixelOf(corner));
    return std::abs(SignedArea(pixels));
  };
  // The part of `piece` below `at` along `axis`, and the part above. A corner on the line goes to both. Where an edge
  // crosses, the point is worked out from the same end whichever piece or triangle the edge belongs to, so that the
  // pieces either side of a cut, and triangles that share an edge, meet exactly.
  const auto split = [&](const Piece& piece, int axis, float at, Piece& below, Piece& above) {
    below.clear();
    above.clear();
    for (std::size_t i = 0; i < piece.size(); ++i) {
      const ClipVertex& from = piece[i];
      const ClipVertex& to = piece[(i + 1) % piece.size()];
      const float a = pixelOf(from)[axis] - at, b = pixelOf(to)[axis] - at;
      if (a <= 0) below.push_back(from);
      if (a >= 0) above.push_back(from);
      if ((a < 0 && b > 0) || (a > 0 && b < 0)) {
        const bool isFromFirst = std::pair(from.position.x, from.position.y) < std::pair(to.position.x, to.position.y);
        const ClipVertex crossing = isFromFirst ? Between(from, to, a / (a - b)) : Between(to, from, b / (b - a));
        below.push_back(crossing);
        above.push_back(crossing);
      }
    }
  };

  const auto reachOf = [&](std::span<const ClipVertex> corners) {
    Rect reach = NOWHERE;
    for (const ClipVertex& corner : corners) reach = Union(reach, {pixelOf(corner), pixelOf(corner)});
    return reach;
  };
  // For each hidden area, the draws that it hides some of. Their triangles that its sides cut across are cut there
  // too, even where nothing is left out, so that two of their triangles that share an edge have their corners on it
  // in the same places: a corner in the middle of another's edge may leave a pixel between them.
  static std::vector<std::vector<char>> isTouched;
  isTouched.resize(std::max(isTouched.size(), m_hidden.size()));
  for (std::size_t h = 0; h < m_hidden.size(); ++h) isTouched[h].assign(m_added, 0);
  for (std::size_t b = 0; b < m_batchCount; ++b) {
    const Batch& batch = m_batches[b];
    if (batch.state.stencil.isWriting) continue;
    for (std::size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
      const std::uint32_t draw = m_drawOfTriangle[b][first / 3];
      if (!m_isAtOneDepth[draw]) continue;
      const Rect reach = reachOf(std::array{m_vertices[batch.indices[first]], m_vertices[batch.indices[first + 1]],
                                            m_vertices[batch.indices[first + 2]]});
      for (std::size_t h = 0; h < m_hidden.size(); ++h) {
        if (m_hidden[h].before > draw && !IsEmpty(Intersection(reach, m_hidden[h].area))) isTouched[h][draw] = 1;
      }
    }
  }

  static std::vector<std::uint32_t> indices, draws;
  static std::vector<Piece> pieces, next;
  static Piece rest, below, above;
  for (std::size_t b = 0; b < m_batchCount; ++b) {
    Batch& batch = m_batches[b];
    if (batch.state.stencil.isWriting) continue;
    indices.clear();
    draws.clear();
    for (std::size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
      const std::uint32_t draw = m_drawOfTriangle[b][first / 3];
      const std::array<ClipVertex, 3> corners{m_vertices[batch.indices[first]], m_vertices[batch.indices[first + 1]],
                                              m_vertices[batch.indices[first + 2]]};
      const auto keep = [&] {
        indices.insert(indices.end(), batch.indices.begin() + first, batch.indices.begin() + first + 3);
        draws.push_back(draw);
      };
      if (!m_isAtOneDepth[draw]) {
        keep();
        continue;
      }
      pieces.assign(1, Piece(corners.begin(), corners.end()));
      bool isSplit = false;
      for (std::size_t h = 0; h < m_hidden.size(); ++h) {
        if (!isTouched[h][draw]) continue;
        const Rect& area = m_hidden[h].area;
        next.clear();
        for (const Piece& piece : pieces) {
          const Rect reach = reachOf(piece);
          const auto isAcross = [&](float x) { return reach.min.x < x && x < reach.max.x; };
          if (IsEmpty(Intersection(reach, area)) && !isAcross(area.min.x) && !isAcross(area.max.x)) {
            next.push_back(piece);
            continue;
          }
          // What lies left, right, below and above the area is kept; what lies within is left out. What the area's
          // sides cut across, from the top of the target to the bottom, is cut there too.
          isSplit = true;
          rest = piece;
          const auto keepPart = [&](const Piece& part) {
            if (part.size() >= 3 && areaOf(part) >= LEAST_PIECE) next.push_back(part);
          };
          // Beside the area to the left and to the right, then below and above it between its sides.
          const std::array<std::tuple<int, float, bool>, 4> cuts{
              {{0, area.min.x, true}, {0, area.max.x, false}, {1, area.min.y, true}, {1, area.max.y, false}}};
          for (const auto& [axis, at, isBelowKept] : cuts) {
            split(rest, axis, at, below, above);
            keepPart(isBelowKept ? below : above);
            std::swap(rest, isBelowKept ? above : below);
          }
          if (rest.size() < 3 || areaOf(rest) < LEAST_PIECE) continue;
          Polygon inside;
          for (const ClipVertex& corner : rest) inside.push_back(pixelOf(corner));
          static Polygon spare;
          for (int axis = 0; axis < 2; ++axis) {
            KeepSide(inside, spare, [&](Vec2 point) { return point[axis] - batch.state.clip.min[axis]; });
            KeepSide(inside, spare, [&](Vec2 point) { return batch.state.clip.max[axis] - point[axis]; });
          }
          m_pixels -= std::abs(SignedArea(inside));
        }
        std::swap(pieces, next);
      }
      if (!isSplit) {
        keep();
        continue;
      }
      for (const Piece& piece : pieces) {
        const auto start = static_cast<std::uint32_t>(m_vertices.size());
        m_vertices.insert(m_vertices.end(), piece.begin(), piece.end());
        for (std::uint32_t corner = 2; corner < piece.size(); ++corner) {
          indices.insert(indices.end(), {start, start + corner - 1, start + corner});
          draws.push_back(draw);
        }
      }
    }
    std::swap(batch.indices, indices);
    std::swap(m_drawOfTriangle[b], draws);
  }
  m_hidden.clear();
}

double Batcher::PixelsDrawn() {
  LeaveOutHidden();
  return m_pixels;
}

void Batcher::Fill(Color color) {
  DropBatches();
  m_fill = color;
}

int Batcher::Submit() {
  LeaveOutHidden();
  const std::size_t count = m_batchCount;
  DrawBatches(m_vertices, std::span(m_batches).first(count), m_targetSize, std::exchange(m_fill, {}));
  DropBatches();
  return static_cast<int>(count);
}

void Batcher::DropBatches() {
  m_pixels = 0;
  m_added = 0;
  m_isAtOneDepth.clear();
  m_hidden.clear();
  m_vertices.clear();
  m_batchCount = 0;
  m_topBatch.fill(0);
  m_clips.resize(1);
  m_masks.clear();
  m_stencil = {};
}

}  // namespace engine
