#pragma once

#include <string>

#include "engine/input/pointer_handlers.h"
#include "engine/scene/template.h"
#include "tutorial/tutorial_camera.h"

namespace engine {
class Collider;
class RigRenderer;
}  // namespace engine
namespace home {
class HouseRenderer;
}
namespace presentation {
class UIHint;
}

namespace tutorial {

class TutorialPriceTag;

/// The ruined house of the first run. Once its step begins, a tap on it pays for it, and the builders put up the
/// finished house in its place.
class TutorialHouse final : public Component, public ClickHandler {
 public:
  static constexpr float HINT_WAIT = 3.0f;
  static constexpr int PRICE = 4;

  static void Describe(Fields<TutorialHouse>& fields);

  Event<> OnBuildStarted;
  Event<> OnBuildFinished;

  /// Takes its parts, and takes no taps until Activate.
  void Initialize();
  /// Shows the hand on the price and takes taps.
  void Activate();

  bool IsActive() const { return m_isActive; }

 private:
  static constexpr float TAG_HIDE_DURATION = 0.5f;
  static constexpr float BUILT_AT = 0.75f;
  static constexpr float RISE_DURATION = 0.5f;
  static constexpr const char* BUILDING = "building";

  void Clicked(const Pointer& pointer) override;

  Routine Construct();
  void FinishedBuilding();

  Ref<Object> BuildingCamFocus;
  TutorialCamera::TutorialCameraFOV BuildingCamFov = TutorialCamera::TutorialCameraFOV::TEN;
  TutorialCamera::ZoomSpeed BuildingCamZoomSpeed = TutorialCamera::ZoomSpeed::MEDIUM;
  Ref<RigRenderer> constructionAnimation;
  Ref<home::HouseRenderer> houseRenderer;

  Ref<Object> m_transform;
  Ref<TutorialPriceTag> m_priceTag;
  Ref<Collider> m_col;
  std::string m_UIHintLocation = "Hints/UIHint";
  Template<presentation::UIHint> m_UIHintPrefab;
  Ref<presentation::UIHint> m_UIHint;
  bool m_isActive = false;
};

}  // namespace tutorial
