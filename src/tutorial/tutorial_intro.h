#pragma once

#include <memory>
#include <string>

#include "tutorial/tutorial_activity.h"

namespace core {
class BlackFader;
}

namespace engine {
class RigRenderer;
class TrackEntry;
}  // namespace engine

namespace tutorial {

/// The opening of the first run: the creature's boat comes in on an animation while the view widens and narrows in
/// time with it, then the screen fades to black and back onto the island.
class TutorialIntro final : public TutorialActivity {
 public:
  static void Describe(Fields<TutorialIntro>& fields);

  void Initialize() override;
  /// Hides the island until the boat has come in.
  void SetToWaiting() override;
  void Begin() override;
  void Complete() override;
  bool BeginsWithTheTutorial() const override { return true; }

  /// The opening animation's length; 0 until it plays.
  float TotalTime() const { return m_totalTime; }

 private:
  Routine WaitForAnimationToComplete();

  Ref<core::BlackFader> blackFader;
  Ref<Object> tutorialIslandGround;
  std::string introAnim;
  Ref<RigRenderer> m_intro;
  std::shared_ptr<TrackEntry> m_trackEntry;
  float m_totalTime = 0;
};

}  // namespace tutorial
