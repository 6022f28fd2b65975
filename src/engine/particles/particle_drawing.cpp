/*
 * Draws an emitter's live particles as flat pictures and gives the bounds that enclose them. Draw
 * picks the plane they lie in and passes it to AddParticles, which works out size, colour and turn
 * for each one and leaves the triangles to AddFan.
 */
#include <array>

#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

/// Particles without a picture are plain squares.
constexpr std::array<Vec2, 4> SQUARE{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
// Each triangle starts at corner 0, so n corners need (n - 2) * 3 indices: the square uses the
// first six, 0 1 2 and 0 2 3.
constexpr std::array<std::uint16_t, (Picture::MAX_OUTLINE - 2) * 3> FAN{0, 1, 2, 0, 2, 3, 0, 3, 4,
                                                                        0, 4, 5, 0, 5, 6, 0, 6, 7};
/// Leaves room for pictures that are taller than wide, or turn about an end.
constexpr float REACH_PER_SIZE = 2;

/// The picture about its pivot, one unit of its width lying along `right`.
void AddFan(DrawList& list, const Picture& picture, Vec3 pivot, Vec3 right, Vec3 up, Color color, Paint paint) {
  const std::span<const Vec2> outline = picture ? picture.Outline() : SQUARE;
  if (outline.size() < 3) return;
  const float width = picture ? picture.Size().x : 1;
  std::array<Vertex, Picture::MAX_OUTLINE> corners;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // Dividing by the width keeps the proportions: a picture of 2 by 4 becomes 1 by 2 before
    // scaling.
    const Vec3 offset = (right * outline[i].x + up * outline[i].y) / width;
    corners[i] = {pivot + offset, picture ? picture.UvAt(outline[i]) : Vec2(0), color};
  }
  paint.texture = picture.GetTexture().get();
  list.AddTriangles(std::span(corners).first(outline.size()), std::span(FAN).first((outline.size() - 2) * 3), paint);
}

}  // namespace

Bounds ParticleEmitter::LocalBounds() const {
  if (m_particles.empty() || m_isInCanvas) return Bounds::Around(Owner().Position(), Vec3(0));
  float largestFactor = 0;
  for (const Curve::Key& key : sizeOverLife.Keys()) largestFactor = std::max(largestFactor, key.value);
  Bounds bounds = Bounds::Around(m_particles.front().position, Vec3(0));
  for (const Particle& particle : m_particles) {
    bounds.Include(Bounds::Around(particle.position, Vec3(particle.size * largestFactor * REACH_PER_SIZE)));
  }
  return bounds.Transformed(SpaceToWorld());
}

void ParticleEmitter::Draw(DrawList& list) const {
  if (m_isInCanvas) return;
  Quat plane = Owner().Rotation();
  if (facing == Facing::Ground) plane = plane * FromEuler({90, 0, 0});
  // Without a current camera the particles keep their owner's rotation.
  if (facing == Facing::Camera && list.CurrentCamera()) plane = list.CurrentCamera()->Owner().Rotation();
  AddParticles(list, SpaceToWorld(), plane, WHITE);
}

void ParticleEmitter::AddParticles(DrawList& list, const Mat4& spaceToList, Quat plane, Color tint) const {
  static const Picture none;
  const Paint paint{.material = material ? &material : nullptr, .isAdditive = glows};
  const Vec3 across = plane * RIGHT;
  const Vec3 upwards = plane * UP;
  const float unit = UnitOf(spaceToList);

  for (const Particle& particle : m_particles) {
    // The curves run over the share of life spent: age 0.5 of life 2 reads them at 0.25.
    const float lived = InverseLerp(0, particle.life, particle.age);
    const float width = particle.size * sizeOverLife.Evaluate(lived) * unit;
    Color shown = particle.color * colorOverLife.Evaluate(lived) * color * tint;
    shown.a *= Clamp01(alphaOverLife.Evaluate(lived));
    if (width <= 0 || shown.a <= 0) continue;

    float turn = glm::radians(particle.angle);
    if (pointsAhead) {
      // The zero as fourth component leaves out the translation, as a velocity is a direction.
      const Vec3 heading = spaceToList * Vec4(particle.velocity, 0);
      // Zero when heading along upwards, and -90 degrees when heading along across; the particle's
      // own angle is added to it.
      turn += std::atan2(-glm::dot(heading, across), glm::dot(heading, upwards));
    }
    const Vec2 edge = Vec2(std::cos(turn), std::sin(turn)) * width;
    // An index past the last picture draws a plain square.
    const Picture& picture = particle.picture < std::ssize(pictures) ? pictures[particle.picture] : none;
    AddFan(list, picture, spaceToList * Vec4(particle.position, 1), across * edge.x + upwards * edge.y,
           upwards * edge.x - across * edge.y, shown, paint);
  }
}

}  // namespace engine
