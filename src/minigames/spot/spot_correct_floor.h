#pragma once

#include "engine/render/renderer.h"
#include "minigames/common.h"

namespace minigames {

/// The shadow over one floor of the stage, which hides the floors that are not yet in play.
struct SpotCorrectFloor {
  static void Describe(Fields<SpotCorrectFloor>& fields) {
    fields.Optional("overlayShadow", &SpotCorrectFloor::overlayShadow);
  }

  /// Gives the overlay a material of its own, so that each floor fades apart.
  void SetOverlayMaterialInstance(const Ref<Renderer>& overlay, int index);
  /// Raises the shadow's alpha to the share, never lowering it.
  void SetOverlayMaterialAppear(float frac) const;
  /// Lowers it to one minus the share, never raising it.
  void SetOverlayMaterialDisappear(float frac) const;
  float Alpha() const;

  Ref<Renderer> overlayShadow;
  Material overlayMaterialInstance;
};

}  // namespace minigames
