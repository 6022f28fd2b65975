#pragma once

#include <string>

#include "home/common.h"
#include "presentation/rigs/rig_animation_base.h"

namespace home {

/// The scaffold that stands on a plot until its house is bought.
class ConstructionSite final : public presentation::RigAnimationBase {
 public:
  static void Describe(Fields<ConstructionSite>& fields);

  void Initialize();
  std::shared_ptr<TrackEntry> PlayConstructionAnimation();

 private:
  std::string m_idle = "Idle";
  std::string m_constructing = "Constructing";
};

}  // namespace home
