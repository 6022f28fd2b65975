#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/box_tree.h"
#include "engine/physics/geometry.h"
#include "engine/physics/hull.h"
#include "engine/physics/physics.h"

namespace engine {

/// A collider's geometry made ready for questions. The hits that it gives name no collider.
class CollisionShape {
 public:
  CollisionShape() = default;
  explicit CollisionShape(Geometry geometry);

  /// Whether it has no extent at all.
  bool IsEmpty() const { return m_bounds.min == m_bounds.max; }
  bool IsBarrier() const { return m_kind == Geometry::Kind::Barrier; }
  const Bounds& WorldBounds() const { return m_bounds; }

  Vec3 ClosestPoint(Vec3 point) const;
  bool Touches(Vec3 center, float radius) const;
  /// The gap to the nearest piece that the sphere really overlaps, if there is one.
  std::optional<Gap> Overlap(Vec3 center, float radius) const;
  /// Whether the two are no farther apart than `gap`.
  bool Touches(const CollisionShape& other, float gap) const;
  /// The move that undoes its deepest overlap with the obstacle; zero when there is none.
  Vec3 WayOutOf(const CollisionShape& obstacle) const;

  std::optional<Hit> CastRay(const Ray& ray, float length) const;
  std::optional<Hit> SweepSphere(const Sweep& sweep) const;

 private:
  Hull Piece(std::size_t index) const { return Hull(m_points).subspan(index * m_pieceSize, m_pieceSize); }
  std::size_t PieceCount() const { return m_points.empty() ? 0 : m_points.size() / m_pieceSize; }
  Bounds BoundsOf(Hull piece) const;
  /// Calls visit(index) for the pieces that may touch the region.
  template <class Region, class Visitor>
  void VisitPieces(const Region& region, const Visitor& visit) const;

  std::optional<Hit> FirstHit(const Sweep& sweep) const;
  std::optional<Hit> HitFromWithinBarrier(const Sweep& sweep) const;
  btVector3 WayOutOfPiece(Hull own, const CollisionShape& obstacle, Hull piece) const;
  Vec2 UvAt(std::size_t triangle, Vec3 point) const;

  std::vector<btVector3> m_points;
  std::vector<Vec2> m_uvs;
  std::size_t m_pieceSize = 1;
  float m_radius = 0;
  Geometry::Kind m_kind = Geometry::Kind::Plain;
  Bounds m_bounds;
  /// Only for several pieces; its items are their first points.
  std::unique_ptr<BoxTree> m_tree;
};

}  // namespace engine
