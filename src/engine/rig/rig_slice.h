#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace engine {

class RigRenderer;

/// Takes over the drawing of some slots of its parent's RigRenderer and is sorted on its own, so that other things can
/// lie between the rig's parts, as a passenger does between a ship's mast and its hull:
/// `RigSlice: {from: hull, sortingOrder: 2}`. Without `to` it takes every slot from there to the front.
class RigSlice final : public Renderer {
 public:
  static void Describe(Fields<RigSlice>& fields);

  bool Holds(int slot) const { return slot >= m_first && slot <= m_last; }

  Mat4 DrawMatrix(const Camera* camera) const override;
  Bounds LocalBounds() const override;
  void Draw(DrawList& list) const override;

 private:
  void Loaded() override;
  void Enabled() override;
  void Disabled() override;

  std::string m_from;
  std::string m_to;
  Ref<RigRenderer> m_whole;
  int m_first = 0;
  int m_last = 0;
};

}  // namespace engine
