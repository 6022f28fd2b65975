#pragma once

#include "engine/rig/rig_graphic.h"
#include "presentation/common.h"

namespace presentation {

/// A rig in a canvas that is stepped at a limited rate.
class SkeletonGraphicsCustom final : public RigGraphic {
 public:
  static void Describe(Fields<SkeletonGraphicsCustom>& fields);

  /// Puts the skin on, with its slots at rest, and shows it at once.
  void ShowSkin(std::string_view name);
  /// Steps it by all the time gathered. What exceeds a whole interval is counted again in the next step.
  void ManualUpdate();

  void Update() override;

 private:
  float TimeInterval() const { return 1 / m_targetFPS; }

  float m_targetFPS = 24;
  float m_deltaTime = 0;
};

}  // namespace presentation
