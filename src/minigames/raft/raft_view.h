#pragma once

#include "minigames/common.h"

namespace engine {
class Camera;
}

namespace minigames {

/// Frames the river. Its camera is a child, and on a screen too narrow to show the river from its middle this moves
/// aside, so that the view's left edge, behind the raft, stays where the scene says.
class RaftView final : public Component {
 public:
  static void Describe(Fields<RaftView>& fields);

 private:
  void Created() override;
  void Update() override;

  /// The farthest to the right that the view's left edge may stand, in world units.
  float m_leftEdge = 0;
  Ref<Camera> m_camera;
};

}  // namespace minigames
