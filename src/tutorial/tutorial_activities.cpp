/*
 * Runs the first-run steps as a queue whose front is the step on show. Starting up initializes and
 * hides them all, shows the first and begins it at once, or leaves that to the closing daily
 * calendar. Each completion pops the front and shows the next step, and the completion listener
 * moves along with it.
 */
#include "tutorial/tutorial_activities.h"

#include "core/scene_flow/loading_canvas.h"
#include "core/sound/sound_interface.h"
#include "home/daily_bonus/daily_bonus_panel.h"
#include "presentation/hud/ui.h"
#include "tutorial/tutorial_activity.h"

namespace tutorial {

using core::SoundInterface;
using presentation::UI;

void TutorialActivities::BeginTutorial() {
  if (const auto driver = Instance()) driver->BeginFirstActivity();
}

void TutorialActivities::Started() {
  if (!IsInstance()) return;
  core::LoadingCanvas::DisableOverlay();
  const std::vector<Ref<TutorialActivity>> steps = GetComponentsInChildren<TutorialActivity>();
  if (steps.empty()) return Log::Info("TutorialActivities :: Start() no activities...");
  m_tutorialActivities.assign(steps.begin(), steps.end());
  for (const Ref<TutorialActivity>& step : m_tutorialActivities) {
    step->Initialize();
    step->Owner().SetActive(false);
  }
  SetFirstActivity();
  // Asked of the current step, so SetFirstActivity has to come first.
  if (!m_currentActivity->BeginsWithTheTutorial()) {
    BeginFirstActivity();
  } else if (!home::DailyBonusPanel::IsShowing()) {
    // No claim is due, so no calendar will close to start the opening scene.
    BeginTutorial();
  }
  SoundInterface::PlayBackground(core::BackgroundMusic::Intro, true);
  UI::DiamondBarSetActive(false);
  UI::KeysBarSetActive(false, false);
  TrackScene();
}

void TutorialActivities::SetFirstActivity() {
  m_currentActivity = m_tutorialActivities.front();
  m_currentActivity->Owner().SetActive(true);
  m_currentActivity->SetToWaiting();
}

void TutorialActivities::BeginFirstActivity() {
  if (!m_currentActivity) return;
  m_currentActivity->Begin();
  // Removed first, so that beginning the step twice still leaves one listener and a completion
  // pops one step.
  m_currentActivity->OnCompleted.Remove(this, &TutorialActivities::CurrentActivityCompleted);
  m_currentActivity->OnCompleted.Add(this, &TutorialActivities::CurrentActivityCompleted);
}

void TutorialActivities::CurrentActivityCompleted() {
  const Ref<TutorialActivity> finished = m_tutorialActivities.front();
  finished->OnCompleted.Remove(this, &TutorialActivities::CurrentActivityCompleted);
  // With steps A, B and C, completing A leaves B and C queued and shows B. After the last one the
  // queue is empty and m_currentActivity still holds the finished step.
  m_tutorialActivities.pop_front();
  if (m_tutorialActivities.empty()) return Log::Warning("No More activities");
  m_currentActivity = m_tutorialActivities.front();
  m_currentActivity->Owner().SetActive(true);
  m_currentActivity->SetToWaiting();
  m_currentActivity->OnCompleted.Add(this, &TutorialActivities::CurrentActivityCompleted);
}

}  // namespace tutorial
