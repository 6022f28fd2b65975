#pragma once

#include <cstddef>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/base/math.h"

namespace engine {

/// A ray that carries a sphere along.
struct Sweep {
  Ray path;
  float radius = 0;
  float length = 0;
};

/// Finds, among many boxes, the few near a place or a path. It visits them in no particular order.
class BoxTree {
 public:
  using Leaf = btDbvtNode;

  Leaf* Insert(const Bounds& box, void* item);
  void Move(Leaf* leaf, const Bounds& box);
  void Remove(Leaf* leaf) { m_tree.remove(leaf); }
  /// Rebuilds the tree when so much has been inserted that it may have grown lopsided.
  void Balance();

  /// Calls visit(item) for each box that the bounds or the sweep may touch.
  template <class Region, class Visitor>
  void Visit(const Region& region, const Visitor& visit) const {
    if (m_tree.m_root) Descend(*m_tree.m_root, region, visit);
  }

 private:
  static bool Touches(const btDbvtVolume& box, const Bounds& bounds);
  static bool Touches(const btDbvtVolume& box, const Sweep& sweep);

  template <class Region, class Visitor>
  static void Descend(const btDbvtNode& node, const Region& region, const Visitor& visit) {
    if (!Touches(node.volume, region)) return;
    if (node.isleaf()) return visit(node.data);
    Descend(*node.childs[0], region, visit);
    Descend(*node.childs[1], region, visit);
  }

  btDbvt m_tree;
  int m_insertedSinceBalance = 0;
};

}  // namespace engine
