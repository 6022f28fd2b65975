#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

/// Moves its object in the x-y plane as a rigid body made of the 2D colliders on it and beneath it. Placing the object
/// by hand puts the body there too. Physics steps with every frame, so there is nothing to interpolate.
class Body2D final : public Component {
 public:
  static constexpr int ORDER = ENGINE_ORDER;
  static void Describe(Fields<Body2D>& fields);

  Vec2 Position() const { return Owner().Position(); }
  /// Travels there in the next step, pushing what is in the way; its own velocity sits that step out.
  void MovePosition(Vec2 position) { m_destination = position; }

  /// A kinematic body follows its velocity and yields to nothing.
  bool isKinematic = false;
  bool freezesRotation = false;
  float mass = 1;
  float gravityScale = 1;
  float drag = 0;
  float spinDrag = 0.05f;
  Vec2 velocity{0};
  /// Degrees a second.
  float spin = 0;

 private:
  friend class World2D;

  void Loaded() override;
  void Enabled() override;
  void Disabled() override;

  std::optional<Vec2> m_destination;
};

}  // namespace engine
