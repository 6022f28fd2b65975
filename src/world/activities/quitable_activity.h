#pragma once

#include "world/activities/activity.h"

namespace presentation {
class AnimatableButton;
}

namespace world {

/// An activity that hides the HUD while it runs, and that the pause button leaves. Only one runs at a time.
class QuitableActivity : public Activity {
 public:
  void Initialize() override;
  void PrepareToBegin() override;
  void Begin() override;
  void Complete() override;
  void Reset() override;

 private:
  void FindExitButton();
  void DismissExitButton() const;

  Ref<presentation::AnimatableButton> m_exitBtn;
};

}  // namespace world
