#pragma once

#include "tutorial/tutorial_activity.h"

namespace tutorial {

class TutorialHouse;

/// The ruined house. The creature is led up to it, and a tap on its price pays the diamonds and puts it up.
class TutorialUpgrading final : public TutorialActivity {
 public:
  static void Describe(Fields<TutorialUpgrading>& fields);

  void Initialize() override;
  void SetToWaiting() override;
  /// The house takes the tap, under its own hand.
  void Begin() override;
  void Complete() override;

  Ref<presentation::UIHint> Hint() const { return m_UIHint; }

 private:
  static constexpr Vec3 APPEAR_OFFSET{0, 2, -0.15f};

  void CharacterStoppedInArea() override;
  void House_OnBuildStarted();
  void House_OnBuildFinished();

  Ref<Object> waitPosition;
  Template<> appearParticles;
  Ref<Object> WaitToBuildCameraFocus;
  TutorialCamera::TutorialCameraFOV WaitToBuildCameraFov = TutorialCamera::TutorialCameraFOV::TEN;
  Ref<TutorialHouse> m_house;
  Ref<TutorialActiveArea> m_activeArea;
};

}  // namespace tutorial
