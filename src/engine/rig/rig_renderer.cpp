/*
 * Shows the rig as one sortable thing in the world, leaving out what its enabled slices draw.
 */
#include "engine/rig/rig_renderer.h"

#include "engine/rig/rig_slice.h"

namespace engine {

void RigRenderer::Describe(Fields<RigRenderer>& fields) {
  fields.Base<RigPlayer>();
  fields.Base<Renderer>();
  fields.Optional("color", &RigRenderer::color);
}

Bounds RigRenderer::LocalBounds() const {
  const Rect extent = Extent();
  // The figure is flat, so its box has no depth.
  return {Vec3(extent.min, 0), Vec3(extent.max, 0)};
}

void RigRenderer::Draw(DrawList& list) const {
  DrawFigure(list, color, &material, [this](int place) {
    // A slice draws the places it holds itself; without this test they would appear twice.
    return std::ranges::none_of(m_slices, [place](const RigSlice* slice) { return slice->Holds(place); });
  });
}

void RigRenderer::Update() {
  if (stepsItself) Step(Time::Delta());
}

}  // namespace engine
