/*
 * Turns the settings of a style into single particles. Make asks DrawStart for a birthplace and an
 * outward heading, lets Stray bend the heading, and draws the remaining values from their ranges.
 * Nothing is stored in between, so the result depends only on the style, the generator's state and
 * the bearing.
 */
#include "engine/particles/particle_style.h"

namespace engine {
namespace {

/// Where a particle is born, and which way its shape would send it.
struct Start {
  Vec3 position;
  Vec3 heading;
};

Start DrawStart(const ParticleStyle& style, Random& random, float bearing) {
  if (style.shape == EmitShape::Box) {
    // Subtracting a half centres the box on the emitter. The bearing plays no part here.
    return {style.box * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f), UP};
  }
  Vec3 point = style.shape == EmitShape::Sphere ? random.InsideSphere() : Vec3(random.InsideCircle(), 0);
  // Keeps the random distance from the axis but replaces the random direction with the bearing:
  // (0.3, 0.4, 0) becomes (0.5, 0, 0) and is then turned.
  point = FromEuler({0, 0, bearing}) * Vec3(glm::length(Vec2(point)), 0, point.z);
  // Lays the upright circle flat on the ground.
  if (style.shape == EmitShape::Disc || style.shape == EmitShape::Ring) std::swap(point.y, point.z);
  // Taken before the radius is applied, so a radius of 0 still sends particles outwards.
  const Vec3 outwards = Normalized(point);
  return {(style.shape == EmitShape::Ring ? outwards : point) * style.radius, outwards};
}

Vec3 Stray(Vec3 heading, const ParticleStyle& style, Random& random) {
  if (style.spread == 0) return heading;
  // Crossing with a random vector gives an axis at right angles to the heading, so the full angle
  // goes into tilting it. A Circle turns about its normal and stays in its plane.
  const Vec3 axis = style.shape == EmitShape::Circle ? FORWARD : Normalized(glm::cross(heading, random.InsideSphere()));
  return glm::angleAxis(glm::radians(random.Range(-style.spread, style.spread)), axis) * heading;
}

}  // namespace

FloatRange FloatRange::FromNode(const Node& node) {
  // A lone number gives equal ends, so 2 stands for [2, 2].
  if (!node.IsList()) return {node.Float(), node.Float()};
  if (node.Items().size() != 2) node.Fail("a range is one number or two");
  return {node.Items()[0].Float(), node.Items()[1].Float()};
}

void ParticleStyle::Describe(Fields<ParticleStyle>& fields) {
  fields.Optional("pictures", &ParticleStyle::pictures);
  fields.Optional("colors", &ParticleStyle::colors);
  fields.Optional("glows", &ParticleStyle::glows);
  fields.Optional("life", &ParticleStyle::life);
  fields.Optional("size", &ParticleStyle::size);
  fields.Optional("angle", &ParticleStyle::angle);
  fields.Optional("spin", &ParticleStyle::spin);
  fields.Optional("pointsAhead", &ParticleStyle::pointsAhead);
  fields.Optional("sizeOverLife", &ParticleStyle::sizeOverLife);
  fields.Optional("alphaOverLife", &ParticleStyle::alphaOverLife);
  fields.Optional("colorOverLife", &ParticleStyle::colorOverLife);
  fields.Optional("shape", &ParticleStyle::shape);
  fields.Optional("radius", &ParticleStyle::radius);
  fields.Optional("box", &ParticleStyle::box);
  fields.Optional("speed", &ParticleStyle::speed);
  fields.Optional("direction", &ParticleStyle::direction);
  fields.Optional("spread", &ParticleStyle::spread);
  fields.Optional("gravity", &ParticleStyle::gravity);
  fields.Optional("drag", &ParticleStyle::drag);
  fields.Optional("orbit", &ParticleStyle::orbit);
}

Particle ParticleStyle::Make(Random& random, float bearing) const {
  const Start start = DrawStart(*this, random, bearing);
  // Only the way of a given direction counts: [0, 5, 0] is no faster than [0, 1, 0]. Spread
  // applies to it as well.
  const Vec3 heading = Stray(direction ? Normalized(*direction) : start.heading, *this, random);
  // The initialisers are evaluated in order, so moving a field changes which random number each
  // one gets.
  return {.position = start.position,
          .velocity = heading * speed.Draw(random),
          .size = size.Draw(random),
          .angle = angle.Draw(random),
          .spin = spin.Draw(random),
          .color = colors.empty() ? WHITE : random.Pick(colors),
          .life = life.Draw(random),
          .picture = random.Range(0, static_cast<int>(pictures.size()))};
}

}  // namespace engine
