/*
 * Answers distance, overlap, ray and sweep questions about a shape made of equal-sized runs of
 * points, its pieces. The points are only a core: the shape's radius lies around them, so gaps are
 * measured between cores and then compared with the radii. Most questions pass through
 * VisitPieces, which uses a box tree to narrow down several pieces, and rays and sweeps share
 * FirstHit. Barriers and floors have rules of their own for sweeps, rays or pushes.
 */
#include "engine/physics/collision_shape.h"

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

/// A shallower overlap is rounding, and counts as touching. Also the distance of a hit that is met at once.
constexpr float ROUNDING = 1e-4f;
/// The stride of a sphere that feels its way along inside a barrier.
constexpr float BARRIER_STRIDE = 0.05f;

Bounds Grown(const Bounds& bounds, float by) { return {bounds.min - by, bounds.max + by}; }

}  // namespace

CollisionShape::CollisionShape(Geometry geometry)
    : m_uvs(std::move(geometry.uvs)),
      m_pieceSize(geometry.pointsPerPiece > 0 ? geometry.pointsPerPiece : geometry.points.size()),
      m_radius(geometry.radius),
      m_kind(geometry.kind) {
  if (geometry.points.empty()) return;
  m_points.reserve(geometry.points.size());
  for (const Vec3 point : geometry.points) m_points.push_back(ToBullet(point));
  m_bounds = BoundsOf(m_points);

  if (PieceCount() < 2 || IsEmpty()) return;
  m_tree = std::make_unique<BoxTree>();
  // The tree keeps addresses inside m_points, so that vector must be complete by now and must not
  // grow later. Moving the shape is fine, as the vector's buffer moves along with it.
  for (std::size_t i = 0; i < PieceCount(); ++i) m_tree->Insert(BoundsOf(Piece(i)), &m_points[i * m_pieceSize]);
  m_tree->Balance();
}

Bounds CollisionShape::BoundsOf(Hull piece) const {
  Bounds bounds{FromBullet(piece[0]), FromBullet(piece[0])};
  for (const btVector3& point : piece) bounds.Include(FromBullet(point));
  return Grown(bounds, m_radius);
}

template <class Region, class Visitor>
void CollisionShape::VisitPieces(const Region& region, const Visitor& visit) const {
  if (m_tree) {
    // The item's address gives the index back: with 3 points per piece, the address of point 6
    // means piece 2.
    m_tree->Visit(region,
                  [&](void* first) { visit((static_cast<btVector3*>(first) - m_points.data()) / m_pieceSize); });
  } else if (!IsEmpty()) {
    visit(0);
  }
}

Vec3 CollisionShape::ClosestPoint(Vec3 point) const {
  Gap nearest{.width = ENDLESS};
  for (std::size_t i = 0; i < PieceCount(); ++i) {
    const Gap gap = GapBetween(ToBullet(point), Piece(i));
    if (gap.width < nearest.width) nearest = gap;
  }
  // A point inside the radius is returned unchanged. For one farther out, the nearest point of the
  // core is carried outwards by the radius to reach the real surface.
  return nearest.width <= m_radius ? point : FromBullet(nearest.point + nearest.normal * m_radius);
}

bool CollisionShape::Touches(Vec3 center, float radius) const {
  bool touches = false;
  VisitPieces(Grown({center, center}, radius), [&](std::size_t i) {
    touches = touches || GapBetween(ToBullet(center), Piece(i)).width <= radius + m_radius;
  });
  return touches;
}

bool CollisionShape::Touches(const CollisionShape& other, float gap) const {
  bool touches = false;
  VisitPieces(other.m_bounds, [&](std::size_t i) {
    // Each piece's box already includes its shape's radius, so rounded parts are not passed over.
    other.VisitPieces(BoundsOf(Piece(i)), [&](std::size_t j) {
      touches = touches || GapBetween(Piece(i), other.Piece(j)).width <= m_radius + other.m_radius + gap;
    });
  });
  return touches;
}

Vec3 CollisionShape::WayOutOf(const CollisionShape& obstacle) const {
  btVector3 longest(0, 0, 0);
  VisitPieces(obstacle.m_bounds, [&](std::size_t i) {
    obstacle.VisitPieces(BoundsOf(Piece(i)), [&](std::size_t j) {
      const btVector3 way = WayOutOfPiece(Piece(i), obstacle, obstacle.Piece(j));
      // The longest push wins and pushes are not added up: two floor triangles that ask for 0.2
      // and 0.1 upwards give 0.2, not 0.3.
      if (way.length2() > longest.length2()) longest = way;
    });
  });
  return FromBullet(longest);
}

btVector3 CollisionShape::WayOutOfPiece(Hull own, const CollisionShape& obstacle, Hull piece) const {
  const double reach = m_radius + obstacle.m_radius;
  const Gap gap = GapBetween(own, piece);
  if (gap.width > reach) return {0, 0, 0};
  // A floor only moves things vertically, whatever the nearest direction: with the floor at 2 and
  // the lowest point at 1.7, the move is 0.3 up. The piece's first point stands for its whole
  // height.
  if (obstacle.m_kind == Geometry::Kind::Floor) return {0, piece[0].y() - BoundsOf(own).min.y, 0};
  // The cores are apart and only the radii overlap, so the missing distance is enough: a reach of
  // 1 and a gap of 0.7 give 0.3.
  if (gap.width > 0) return gap.normal * (reach - gap.width);
  const std::optional<btVector3> way = WayOut(own, piece);
  // The cores themselves overlap, so the way out of the core is lengthened by both radii. If no
  // way is found, the push goes straight up.
  return way ? *way + way->normalized() * reach : btVector3(0, reach, 0);
}

std::optional<Hit> CollisionShape::CastRay(const Ray& ray, float length) const {
  // A ray passes through barriers, and through a shape that it starts inside.
  if (IsBarrier() || Overlap(ray.origin, 0)) return {};
  return FirstHit({ray, 0, length});
}

std::optional<Hit> CollisionShape::SweepSphere(const Sweep& sweep) const {
  const bool startsWithin = Overlap(sweep.path.origin, sweep.radius).has_value();
  std::optional<Hit> hit;
  if (!startsWithin) {
    // The edge of a floor is no wall to one who comes from another at the same height.
    const bool isLevelWithIt = std::abs(sweep.path.origin.y - m_bounds.max.y) < sweep.radius - ROUNDING;
    // With a radius of 0.5, a centre 0.3 above or below the floor's top is level with it and
    // misses it; one 0.6 above is tested.
    if (m_kind != Geometry::Kind::Floor || !isLevelWithIt) hit = FirstHit(sweep);
  } else if (IsBarrier()) {
    hit = HitFromWithinBarrier(sweep);
  }

  if (hit) {
    // A surface that is met reports at least ROUNDING, while the mere overlap below leaves the
    // distance at its default.
    hit->distance = std::max(hit->distance, ROUNDING);
  } else if (startsWithin) {
    hit = Hit{.point = sweep.path.origin, .normal = -sweep.path.direction};
  }
  return hit;
}

std::optional<Gap> CollisionShape::Overlap(Vec3 center, float radius) const {
  std::optional<Gap> nearest;
  VisitPieces(Grown({center, center}, radius), [&](std::size_t i) {
    const Gap gap = GapBetween(ToBullet(center), Piece(i));
    // Zero width needs its own test: when both radii are 0, the second comparison can never hold.
    // With radii adding up to 0.5, a gap of 0.49995 only touches, while 0.499 overlaps.
    const bool overlaps = gap.width == 0 || gap.width < radius + m_radius - ROUNDING;
    if (overlaps && (!nearest || gap.width < nearest->width)) nearest = gap;
  });
  return nearest;
}

std::optional<Hit> CollisionShape::FirstHit(const Sweep& sweep) const {
  const btVector3 origin = ToBullet(sweep.path.origin);
  const btVector3 direction = ToBullet(sweep.path.direction);
  std::optional<Approach> first;
  std::size_t firstPiece = 0;
  VisitPieces(sweep, [&](std::size_t i) {
    // Once a piece is hit, later ones are searched only up to that distance, so the nearest hit
    // remains.
    const double length = first ? first->distance : sweep.length;
    // The shape's radius is added to the sphere's, which lets the bare core stand in for the
    // rounded shape.
    if (const auto approach = ApproachOf(origin, direction, length, Piece(i), sweep.radius + m_radius)) {
      first = approach;
      firstPiece = i;
    }
  });
  if (!first) return {};

  const Vec3 point = FromBullet(first->gap.point + first->gap.normal * m_radius);
  return Hit{.point = point,
             .normal = FromBullet(first->gap.normal),
             .distance = static_cast<float>(first->distance),
             .uv = UvAt(firstPiece, point)};
}

// A walker that rounds a bend dips into the wall, and would leave through it if that counted as a mere overlap. Only
// the nearest piece is asked, or the joints between pieces would catch one that is on its way out.
std::optional<Hit> CollisionShape::HitFromWithinBarrier(const Sweep& sweep) const {
  // Counting whole strides keeps rounding errors from adding up. A sweep of 0.12 probes at 0, 0.05
  // and 0.1.
  for (int stride = 0; static_cast<float>(stride) * BARRIER_STRIDE <= sweep.length; ++stride) {
    const float travelled = static_cast<float>(stride) * BARRIER_STRIDE;
    const Vec3 center = sweep.path.PointAt(travelled);
    const std::optional<Gap> gap = Overlap(center, sweep.radius);
    if (!gap) {
      // Once clear of the barrier, the rest is an ordinary sweep from here, so the distance
      // already travelled is added back to its hit.
      std::optional<Hit> later = FirstHit({{center, sweep.path.direction}, sweep.radius, sweep.length - travelled});
      if (later) later->distance += travelled;
      return later;
    }
    // Moving against the normal leads deeper in and counts as a hit; moving along or away from the
    // wall goes on to the next stride.
    if (gap->normal.dot(ToBullet(sweep.path.direction)) < 0) {
      return Hit{.point = FromBullet(gap->point), .normal = FromBullet(gap->normal), .distance = travelled};
    }
  }
  return {};
}

Vec2 CollisionShape::UvAt(std::size_t triangle, Vec3 point) const {
  if (m_uvs.empty()) return Vec2(0);
  const Hull corners = Piece(triangle);
  const btVector3 inside = ToBullet(point);
  Vec2 sum(0);
  float total = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    // Each corner is weighted by twice the area of the triangle that the point forms with the
    // other two. At corner 0 the other weights are 0, so its own uv comes out.
    const auto weight =
        static_cast<float>((corners[(i + 1) % 3] - inside).cross(corners[(i + 2) % 3] - inside).length());
    sum += m_uvs[triangle * 3 + i] * weight;
    total += weight;
  }
  // A triangle without area has no weights to divide by, so its first corner's uv is used.
  return total > 0 ? sum / total : m_uvs[triangle * 3];
}

}  // namespace engine
