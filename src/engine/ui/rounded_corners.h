#pragma once

#include "engine/ui/mask.h"

namespace engine {

/// Rounds off the corners of its rectangle: `RoundedCorners: {radii: 24}`.
class RoundedCorners final : public Mask {
 public:
  static void Describe(Fields<RoundedCorners>& fields);

  /// Top left, top right, bottom right, bottom left; each at most half the shorter side.
  Vec4 radii{0};

  void Begin(DrawList& list) const override;
  void End(DrawList& list) const override;

 private:
  /// Whether Begin clipped to the rectangle; End is not given the same transform.
  mutable bool m_isClipping = false;
};

}  // namespace engine
