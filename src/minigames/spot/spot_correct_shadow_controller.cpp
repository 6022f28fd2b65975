/*
 * Lights the floors up to a given index and darkens those above it, over one second. Initialize
 * first gives each floor that has an overlay its own material, which the fade then changes frame
 * by frame.
 */
#include "minigames/spot/spot_correct_shadow_controller.h"

namespace minigames {

void SpotCorrectShadowController::Describe(Fields<SpotCorrectShadowController>& fields) {
  fields.Required("floors", &SpotCorrectShadowController::m_floors);
  fields.Optional("floorIndex", &SpotCorrectShadowController::m_floorIndex);
  fields.Optional("test", &SpotCorrectShadowController::m_test);
}

void SpotCorrectShadowController::Initialize() {
  for (int i = 0; i < std::ssize(m_floors); ++i) {
    if (m_floors[i].overlayShadow) m_floors[i].SetOverlayMaterialInstance(m_floors[i].overlayShadow, i);
  }
}

void SpotCorrectShadowController::Update() {
  if (!m_test) return;
  // Cleared first, so that setting the switch once starts a single fade.
  m_test = false;
  StartRoutine(FadeFloorShadows(m_floorIndex));
}

void SpotCorrectShadowController::ShowFloor(int floorIndex) { StartRoutine(FadeFloorShadows(floorIndex)); }

Routine SpotCorrectShadowController::FadeFloorShadows(int floorIndex) {
  // The frame on which the second is up changes nothing, so a fade stops just short of its end.
  for (float elapsed = 0; elapsed < FADE_DURATION; elapsed += Time::Delta()) {
    const float frac = elapsed / FADE_DURATION;
    for (int i = 0; i < std::ssize(m_floors); ++i) {
      // With floorIndex 1, floors 0 and 1 lighten and floor 2 upwards darkens. At a quarter of the
      // time, lit floors have at most 0.75 alpha and dark ones at least 0.25.
      i > floorIndex ? m_floors[i].SetOverlayMaterialAppear(frac) : m_floors[i].SetOverlayMaterialDisappear(frac);
    }
    co_await NextFrame();
  }
}

}  // namespace minigames
