/*
 * Wraps Bullet's dynamic box tree for quick, rough searches. Boxes are stored slightly enlarged,
 * and a visit descends only where Touches agrees, so callers get candidates that still need an
 * exact test.
 */
#include "engine/physics/box_tree.h"

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

/// Wider than any gap that counts as touching.
constexpr float PADDING = 0.02f;
/// Groups of at most this many leaves are paired up by exhaustive search.
constexpr int SMALL_GROUP = 4;
// Spares small trees from being rebuilt after every few insertions.
constexpr int FEW_INSERTIONS = 32;

btDbvtVolume Padded(const Bounds& box) {
  return btDbvtVolume::FromMM(ToBullet(box.min - PADDING), ToBullet(box.max + PADDING));
}

}  // namespace

BoxTree::Leaf* BoxTree::Insert(const Bounds& box, void* item) {
  ++m_insertedSinceBalance;
  return m_tree.insert(Padded(box), item);
}

void BoxTree::Move(Leaf* leaf, const Bounds& box) {
  btDbvtVolume volume = Padded(box);
  m_tree.update(leaf, volume);
}

void BoxTree::Balance() {
  // A tree of 100 leaves is rebuilt after 82 insertions. Moves do not count.
  if (m_insertedSinceBalance < FEW_INSERTIONS + m_tree.m_leaves / 2) return;
  m_tree.optimizeTopDown(SMALL_GROUP);
  m_insertedSinceBalance = 0;
}

bool BoxTree::Touches(const btDbvtVolume& box, const Bounds& bounds) {
  return Intersect(box, btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)));
}

// Narrows the stretch of path that lies within the box on all three axes, the box being widened by
// the radius. From 0 along x with radius 1, a box from 4 to 6 is entered at 3 and left at 7, so a
// length of 2 misses it.
bool BoxTree::Touches(const btDbvtVolume& box, const Sweep& sweep) {
  double enter = 0;
  double leave = sweep.length;
  for (int axis = 0; axis < 3; ++axis) {
    const double low = box.Mins()[axis] - sweep.radius - sweep.path.origin[axis];
    const double high = box.Maxs()[axis] + sweep.radius - sweep.path.origin[axis];
    const double pace = sweep.path.direction[axis];
    // Without movement along this axis there is nothing to divide by; the start must already lie
    // between the two sides.
    if (pace == 0) {
      if (low > 0 || high < 0) return false;
      continue;
    }
    enter = std::max(enter, (pace > 0 ? low : high) / pace);
    leave = std::min(leave, (pace > 0 ? high : low) / pace);
  }
  return enter <= leave;
}

}  // namespace engine
