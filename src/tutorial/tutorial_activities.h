#pragma once

#include <deque>

#include "core/foundation/singleton.h"
#include "tutorial/common.h"

namespace tutorial {

class TutorialActivity;

/// Leads the child through the steps placed under it, in the order of the scene: it shows the first, and whenever the
/// current one completes it shows the next. Only the first is begun from here; the later ones begin themselves.
class TutorialActivities final : public core::Singleton<TutorialActivities> {
 public:
  /// Begins the first step; nothing without a driver in the scene. The calendar calls it as it closes after a claim.
  static void BeginTutorial();

  void SetFirstActivity();
  void BeginFirstActivity();
  /// Empty by design: the game tracks no scene.
  void TrackScene() {}

  Ref<TutorialActivity> CurrentActivity() const { return m_currentActivity; }
  /// The steps still to run, the current one first.
  const std::deque<Ref<TutorialActivity>>& Activities() const { return m_tutorialActivities; }

 private:
  void Started() override;

  void CurrentActivityCompleted();

  std::deque<Ref<TutorialActivity>> m_tutorialActivities;
  Ref<TutorialActivity> m_currentActivity;
};

}  // namespace tutorial
