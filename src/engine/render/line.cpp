/*
 * Turns a list of points into a flat ribbon or a smooth stroke. Draw takes the points in world
 * coordinates, sums the length along them, and uses each point's share of that length to blend
 * width and colour into sections. With a texture the sections become quads whose picture repeats
 * by length; without one they go to Shapes.
 */
#include "engine/render/line.h"

#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "engine/render/texture.h"

namespace engine {

void Line::Describe(Fields<Line>& fields) {
  fields.Base<Renderer>();
  fields.Optional("points", &Line::points);
  fields.Optional("isInWorld", &Line::isInWorld);
  fields.Optional("startWidth", &Line::startWidth);
  fields.Optional("endWidth", &Line::endWidth);
  fields.Optional("startColor", &Line::startColor);
  fields.Optional("endColor", &Line::endColor);
  fields.Optional("picture", &Line::picture);
  fields.Optional("hasRoundEnds", &Line::hasRoundEnds);
}

std::vector<Vec3> Line::WorldPoints() const {
  std::vector<Vec3> world = points;
  if (!isInWorld) {
    for (Vec3& point : world) point = Owner().ToWorld(point);
  }
  return world;
}

// Facing::Camera with no camera falls back to the object's own forward direction, as Fixed does.
Vec3 Line::FlatSide(const Camera* camera) const {
  if (facing == Facing::Ground) return -UP;
  return (facing == Facing::Camera && camera ? camera->Owner() : Owner()).Forward();
}

Bounds Line::LocalBounds() const {
  const std::vector<Vec3> world = WorldPoints();
  const Vec3 width(std::max(startWidth, endWidth));
  // With no points there is no world[0] to read, so the box is laid about the object's position.
  Bounds bounds = Bounds::Around(world.empty() ? Owner().Position() : world[0], width);
  for (const Vec3 point : world) bounds.Include(Bounds::Around(point, width));
  return bounds;
}

void Line::Draw(DrawList& list) const {
  const std::vector<Vec3> world = WorldPoints();
  std::vector<float> distances{0};
  for (std::size_t i = 1; i < world.size(); ++i) {
    distances.push_back(distances.back() + glm::distance(world[i - 1], world[i]));
  }
  // The list starts with 0, so back() is valid even without points. None, one, or several in the
  // same place all total 0 and stop here, before the total is used as a divisor.
  if (distances.back() == 0) return;

  const Texture* texture = m_tiling.Of(picture, material);
  // A stroke is drawn with a material of its own, so this one's colour is applied here.
  const Color tint = material && !texture ? material->color : WHITE;
  const Vec3 flatSide = FlatSide(list.CurrentCamera());
  std::vector<Shapes::Section> sections;
  for (std::size_t i = 0; i < world.size(); ++i) {
    // An inner point takes its direction from the neighbour before to the one after, so the
    // ribbon's edge splits the corner. The clamped indices leave an end point with its single
    // adjoining piece.
    const Vec3 ahead = world[std::min(i + 1, world.size() - 1)] - world[i > 0 ? i - 1 : 0];
    // Points at 0, 3 and 4 units get shares 0, 0.75 and 1; widths from 2 to 4 then make the middle
    // one 3.5 wide, a side of 1.75.
    const float share = distances[i] / distances.back();
    sections.push_back({world[i], Normalized(glm::cross(ahead, flatSide)) * Lerp(startWidth, endWidth, share) * 0.5f,
                        Lerp(startColor, endColor, share) * tint});
  }
  if (!texture) {
    Shapes stroke;
    stroke.AddStroke(sections, hasRoundEnds);
    return stroke.Draw(list);
  }

  // The wider end sets the length of one repeat: width 2 with a 64 by 32 texture gives 4 units, so
  // a point 6 units along has u = 1.5.
  const float tileLength = std::max(startWidth, endWidth) * texture->Size().x / texture->Size().y;
  const auto edge = [&](std::size_t i, float up) {
    return Vertex{sections[i].center + sections[i].side * (1 - 2 * up),
                  Vec2(distances[i] / tileLength, up) + Tiling::OffsetOf(material), sections[i].color};
  };
  std::vector<Vertex> quads;
  for (std::size_t i = 1; i < sections.size(); ++i) {
    quads.insert(quads.end(), {edge(i - 1, 0), edge(i - 1, 1), edge(i, 1), edge(i, 0)});
  }
  list.AddQuads(quads, {texture, &material});
}

}  // namespace engine
