#pragma once

#include "tutorial/tutorial_activity.h"

namespace tutorial {

class TutorialGround;
class TutorialToolHoldPart;
class TutorialToolHoldTool;

/// The watering: the creature stands by the thirsty plant, and the child drags the can over it until it has grown.
class TutorialToolHold final : public TutorialActivity {
 public:
  static void Describe(Fields<TutorialToolHold>& fields);

  void Initialize() override;
  void SetToWaiting() override;
  void Begin() override;
  void Complete() override;

  Ref<TutorialToolHoldPart> Part() const { return m_part; }
  Ref<TutorialToolHoldTool> Tool() const { return m_tool; }
  Ref<TutorialActiveArea> Area() const { return m_activeArea; }

 private:
  void ActiveArea_OnCharStopped();
  void StartActiveArea();

  Template<> appearFX;
  Ref<Object> waitPosition;
  Ref<TutorialToolHoldPart> m_part;
  Ref<TutorialToolHoldTool> m_tool;
  Ref<TutorialActiveArea> m_activeArea;
  Ref<Object> InProgressCameraFocus;
  TutorialCamera::TutorialCameraFOV InProgressCameraFov = TutorialCamera::TutorialCameraFOV::TEN;
  Ref<TutorialCharacter> character;
  Ref<TutorialGround> m_ground;
};

}  // namespace tutorial
