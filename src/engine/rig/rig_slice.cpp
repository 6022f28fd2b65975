/*
 * Draws a run of slots with the parent rig's own matrix, colour and material, while registered in
 * its m_slices from Enabled to Disabled.
 */
#include "engine/rig/rig_slice.h"

#include <stdexcept>

#include "engine/rig/rig_renderer.h"

namespace engine {

void RigSlice::Describe(Fields<RigSlice>& fields) {
  fields.Base<Renderer>();
  fields.Required("from", &RigSlice::m_from);
  fields.Optional("to", &RigSlice::m_to);
}

Mat4 RigSlice::DrawMatrix(const Camera* camera) const { return m_whole->DrawMatrix(camera); }

Bounds RigSlice::LocalBounds() const { return m_whole->LocalBounds(); }

void RigSlice::Draw(DrawList& list) const {
  // The slice can be enabled while its rig is not; then neither draws.
  if (!m_whole->IsActiveAndEnabled()) return;
  m_whole->DrawFigure(list, m_whole->color, &m_whole->material, [this](int place) { return Holds(place); });
}

void RigSlice::Loaded() {
  if (const Ref<Object> parent = Owner().Parent()) m_whole = parent->GetComponent<RigRenderer>();
  if (!m_whole) throw std::invalid_argument("a RigSlice needs a RigRenderer on its parent");
  const Rig& rig = m_whole->Data();
  m_first = rig.SlotIndex(m_from);
  // Both ends are included: for a rig of 12 slots without `to`, m_last is 11.
  m_last = m_to.empty() ? static_cast<int>(rig.slots.size()) - 1 : rig.SlotIndex(m_to);
}

void RigSlice::Enabled() { m_whole->m_slices.push_back(this); }

void RigSlice::Disabled() {
  // The reference can be empty here, and then there is no list to leave.
  if (m_whole) std::erase(m_whole->m_slices, this);
}

}  // namespace engine
