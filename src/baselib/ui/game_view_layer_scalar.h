#pragma once

#include "baselib/common.h"
#include "engine/ui/canvas.h"

namespace baselib {

/// Scales its object once so that sprites beneath it come out as large as the same pictures in a canvas.
/// Kept as part of the game's named set, though no scene places it.
class GameViewLayerScalar final : public Component {
 public:
  static void Describe(Fields<GameViewLayerScalar>& fields) {
    fields.Optional("referenceCanvas", &GameViewLayerScalar::referenceCanvas);
  }

  Ref<Canvas> referenceCanvas;

 private:
  static constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 100;

  void Created() override { MatchCanvas(); }
  void Started() override { MatchCanvas(); }

  void MatchCanvas() const {
    if (referenceCanvas) Owner().SetLocalScale(referenceCanvas->Owner().LocalScale() * CANVAS_UNITS_PER_WORLD_UNIT);
  }
};

}  // namespace baselib
