/*
 * Sets the owner's x every frame from the camera's current width, so a change of screen shape is
 * followed.
 */
#include "minigames/raft/raft_view.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace minigames {

void RaftView::Describe(Fields<RaftView>& fields) { fields.Required("leftEdge", &RaftView::m_leftEdge); }

void RaftView::Created() { m_camera = GetComponentInChildren<Camera>(); }

void RaftView::Update() {
  if (!m_camera) return;
  Vec3 position = Owner().Position();
  // With the edge at -8, a view 12 wide gives -8 + 6 = -2, while one 20 wide would give 2 and is
  // held at 0.
  position.x = std::min(0.0f, m_leftEdge + m_camera->ViewSizeAt(0).x / 2);
  Owner().SetPosition(position);
}

}  // namespace minigames
