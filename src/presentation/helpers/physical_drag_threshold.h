#pragma once

#include "presentation/common.h"

namespace presentation {

/// Makes a drag begin after the same real distance on every screen.
class PhysicalDragThreshold final : public Component {
 public:
  static void Describe(Fields<PhysicalDragThreshold>& fields);

 private:
  void Started() override;

  float m_inchesDragThreshold = 0.05f;
  /// For a screen that does not know its own.
  float m_defaultDPI = 100;
};

}  // namespace presentation
