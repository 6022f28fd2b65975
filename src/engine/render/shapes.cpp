/*
 * Builds ellipses, strokes and bands as strips of vertex pairs, which Draw hands to the list with
 * one shared material. Each shape starts with an unjoined pair, and each later pair adds two
 * triangles that link it to the one before, so pairs must be added in order along the shape.
 */
#include "engine/render/shapes.h"

#include "engine/render/material.h"
#include "engine/render/polygon.h"

namespace engine {

void Shapes::AddPair(const Vertex& left, const Vertex& right, bool isJoined) {
  m_vertices.insert(m_vertices.end(), {left, right});
  if (!isJoined) return;
  // The last four vertices are the previous pair and this one. With six stored, `first` is 2 and
  // the triangles are 2, 3, 4 and 4, 3, 5.
  const std::size_t first = m_vertices.size() - 4;
  for (const int corner : {0, 1, 2, 2, 1, 3}) m_indices.push_back(static_cast<std::uint16_t>(first + corner));
}

// A `from` of -1 gives the whole ellipse, and 0 only the half on the side of `firstAxis`.
void Shapes::AddEllipse(Vec3 center, Vec3 firstAxis, Vec3 secondAxis, Color color, float from) {
  for (const float along : {-1.0f, 1.0f}) {
    const Vec3 middle = center + secondAxis * along;
    AddPair({middle + firstAxis * from, {from, along}, color}, {middle + firstAxis, {1, along}, color}, along > 0);
  }
}

void Shapes::AddStroke(std::span<const Section> sections, bool hasRoundEnds) {
  if (sections.size() < 2) return;
  bool isJoined = false;
  const auto add = [&](const Section& section, Vec3 beyond, float along) {
    const Vec3 center = section.center + beyond;
    AddPair({center - section.side, {-1, along}, section.color}, {center + section.side, {1, along}, section.color},
            std::exchange(isJoined, true));
  };
  const auto addEnd = [&](const Section& end, const Section& neighbor) {
    // A round end is one more pair, pushed outwards by half the stroke's width; its second
    // coordinate runs to 1, where the body has 0 throughout.
    if (hasRoundEnds) add(end, Normalized(end.center - neighbor.center) * glm::length(end.side), 1);
  };
  addEnd(sections[0], sections[1]);
  for (const Section& section : sections) add(section, Vec3(0), 0);
  addEnd(sections.back(), sections[sections.size() - 2]);
}

void Shapes::AddBand(std::span<const Vec2> inner, std::span<const Vec2> outer, Color color) {
  // One step more than there are points returns to the first and closes the ring: four points give
  // five pairs and four quads. `outer` needs at least as many points as `inner`.
  for (std::size_t step = 0; step <= inner.size() && !inner.empty(); ++step) {
    const std::size_t i = step % inner.size();
    AddPair({OnGround(inner[i]), {0, 0}, color}, {OnGround(outer[i]), {1, 0}, color}, step > 0);
  }
}

void Shapes::Draw(DrawList& list, float opacity) const {
  static const Material round = Material::WithShader("Shapes/Round");
  list.AddTriangles(m_vertices, m_indices, {.material = &round, .opacity = opacity});
}

}  // namespace engine
