/*
 * Gives a floor's overlay its own material and moves that material's alpha in one direction per
 * call, so a fade that starts over cannot make a floor jump back. Floors without a material are
 * skipped and report an alpha of 0.
 */
#include "minigames/spot/spot_correct_floor.h"

#include "engine/render/renderer.h"

namespace minigames {

void SpotCorrectFloor::SetOverlayMaterialInstance(const Ref<Renderer>& overlay, int index) {
  overlayMaterialInstance = overlay->material.Copy();
  overlayMaterialInstance->name = "OverlayMaterialInstance_" + std::to_string(index);
  overlay->material = overlayMaterialInstance;
}

void SpotCorrectFloor::SetOverlayMaterialAppear(float frac) const {
  if (!overlayMaterialInstance) return;
  float& alpha = overlayMaterialInstance->color.a;
  alpha = std::max(alpha, std::clamp(frac, 0.0f, 1.0f));
}

void SpotCorrectFloor::SetOverlayMaterialDisappear(float frac) const {
  if (!overlayMaterialInstance) return;
  float& alpha = overlayMaterialInstance->color.a;
  // At alpha 0.4 a share of 0.3 changes nothing, as 0.7 is higher; a share of 0.8 brings it to
  // 0.2.
  alpha = std::min(alpha, 1 - frac);
}

float SpotCorrectFloor::Alpha() const { return overlayMaterialInstance ? overlayMaterialInstance->color.a : 0; }

}  // namespace minigames
