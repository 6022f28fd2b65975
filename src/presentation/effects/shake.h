#pragma once

#include "presentation/common.h"

namespace presentation {

/// Makes its object tremble about its parent's origin.
/// Kept as part of the game's named set, though no scene places it.
class Shake final : public Component {
 public:
  static void Describe(Fields<Shake>& fields);

 private:
  void Update() override;

  float m_positionShakeAmount = 0;
  /// In degrees.
  float m_rotationShakeAmount = 2;
};

}  // namespace presentation
