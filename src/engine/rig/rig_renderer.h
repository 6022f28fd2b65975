#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/rig/rig_player.h"

namespace engine {

class RigSlice;

/// Shows an animated rig in the world. It keeps its tracks while it is disabled. A driver that steps it only while it
/// is in view turns `stepsItself` off and listens to OnBecameVisible and OnBecameInvisible.
class RigRenderer final : public Renderer, public RigPlayer {
 public:
  static void Describe(Fields<RigRenderer>& fields);

  Color color;

  /// Whether a RigSlice draws some of it. It is visible or not as a whole all the same.
  bool IsSliced() const { return !m_slices.empty(); }

  Bounds LocalBounds() const override;
  void Draw(DrawList& list) const override;

 private:
  friend class RigSlice;

  void Loaded() override { CheckNames(); }
  void Update() override;

  std::vector<const RigSlice*> m_slices;
};

}  // namespace engine
