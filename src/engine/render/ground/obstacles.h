#pragma once

#include <vector>

#include "engine/render/polygon.h"

namespace engine {

class Object;

/// The places on the ground, in the world's x and z, where nothing may be scattered.
class Obstacles {
 public:
  /// The trails, ponds and clearings of the object's scene, each widened by `clearance`.
  Obstacles(const Object& inScene, float clearance);

  bool Blocks(Vec2 point) const;

 private:
  struct Shape {
    std::vector<Vec2> points;
    bool isFilled;
    float margin;
    Rect reach;
  };

  void Add(std::vector<Vec2> points, bool isFilled, float margin);

  std::vector<Shape> m_shapes;
};

}  // namespace engine
