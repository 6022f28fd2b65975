/*
 * Gathers frame time and steps the rig once an interval is full, while a change of skin is shown
 * without waiting for that step.
 */
#include "presentation/rigs/skeleton_graphics_custom.h"

namespace presentation {

void SkeletonGraphicsCustom::Describe(Fields<SkeletonGraphicsCustom>& fields) {
  fields.Base<RigGraphic>();
  fields.Optional("targetFPS", &SkeletonGraphicsCustom::m_targetFPS);
}

void SkeletonGraphicsCustom::Update() {
  m_deltaTime += Time::Delta();
  if (m_deltaTime >= TimeInterval()) ManualUpdate();
}

void SkeletonGraphicsCustom::ShowSkin(std::string_view name) {
  GetSkeleton().SetSkin(name);
  initialSkinName = name;
  GetSkeleton().ResetSlots();
  // The next step may be almost a whole interval away.
  Refresh();
}

void SkeletonGraphicsCustom::ManualUpdate() {
  Step(std::exchange(m_deltaTime, std::fmod(m_deltaTime, TimeInterval())));
}

}  // namespace presentation
