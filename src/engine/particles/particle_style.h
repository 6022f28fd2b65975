#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/random.h"
#include "engine/particles/particle.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/gradient.h"

namespace engine {

/// A number drawn anew for each particle: `2` or `[1, 3]`.
struct FloatRange {
  float from = 0;
  float to = 0;

  static FloatRange FromNode(const Node& node);
  float Draw(Random& random) const { return random.Range(from, to); }
};

/// Where particles are born, and which way they set off unless given a direction.
enum class EmitShape {
  /// Within `radius`, outwards.
  Sphere,
  /// The same in the upright x-y plane, as in a canvas.
  Circle,
  /// The same on the ground.
  Disc,
  /// On the rim of that disc, outwards.
  Ring,
  /// Within `box`, upwards.
  Box,
};

/// What an emitter's particles look like, and how they are born and move. Lengths are in its object's units.
struct ParticleStyle {
  static void Describe(Fields<ParticleStyle>& fields);

  /// A newborn particle, in the emitter's own coordinates, that many degrees round a round shape.
  Particle Make(Random& random, float bearing) const;

  /// Each particle takes one of the pictures and one of the colours.
  std::vector<Picture> pictures;
  std::vector<Color> colors;
  /// Adds light in place of covering.
  bool glows = false;

  /// In seconds.
  FloatRange life{1, 1};
  /// The picture's width.
  FloatRange size{1, 1};
  FloatRange angle;
  FloatRange spin;
  /// Turns the top of each picture the way that it flies.
  bool pointsAhead = false;
  /// These multiply size and colour, from birth at 0 to death at 1.
  Curve sizeOverLife{1};
  Curve alphaOverLife{1};
  Gradient colorOverLife;

  EmitShape shape = EmitShape::Sphere;
  float radius = 0;
  Vec3 box{1};
  FloatRange speed;
  /// Replaces the shape's own direction.
  std::optional<Vec3> direction;
  /// How many degrees a particle may stray from its direction; from a Circle, only within that plane.
  float spread = 0;

  /// Down in the world, in units a second squared; a negative one lifts.
  float gravity = 0;
  /// How fast speed dies away: after 1 / drag seconds about a third is left.
  float drag = 0;
  /// Degrees a second round the emitter's upright axis, or round the middle of a Circle.
  float orbit = 0;
};

}  // namespace engine
