#pragma once

#include "presentation/common.h"

namespace presentation {

/// Bobs its object up and down. Objects at different heights bob out of step.
class Float final : public Component {
 public:
  static void Describe(Fields<Float>& fields);

  /// Puts it back where it started, for good.
  void Stop();

 private:
  void Created() override;
  void Started() override;
  void Update() override;

  float m_swingAmt = 0.5f;
  float m_swingSpeed = 5;
  bool m_randomizeStartHeight = false;

  Vec3 m_initPosition{0};
  bool m_initialized = false;
};

}  // namespace presentation
