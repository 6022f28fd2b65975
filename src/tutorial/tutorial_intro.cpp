/*
 * Plays the opening as one timed routine: the rig's animation starts after a short delay, and the
 * zooms and sounds follow at fixed shares of its length. The fade to black then leads to Complete,
 * which swaps the rig for the island. Initialize has to find the rig first, since the routine uses
 * it without a check.
 */
#include "tutorial/tutorial_intro.h"

#include "core/scene_flow/black_fader.h"
#include "core/scene_flow/tutorial_funnel.h"
#include "core/sound/sound_interface.h"
#include "engine/rig/rig_renderer.h"
#include "presentation/hud/ui.h"

namespace tutorial {

using core::ActionSounds;
using core::SoundInterface;
using Fov = TutorialCamera::TutorialCameraFOV;
using Speed = TutorialCamera::ZoomSpeed;

namespace {

constexpr float START_DELAY = 1.25f;
constexpr float BOAT_SOUND_DELAY = 0.4f;
constexpr float FADE_TO_BLACK = 1.5f;

void Zoom(Fov fov, Speed speed) {
  if (const Ref<TutorialCamera> camera = TutorialCamera::Instance()) camera->SetFOV(fov, speed);
}

}  // namespace

void TutorialIntro::Describe(Fields<TutorialIntro>& fields) {
  fields.Base<TutorialActivity>();
  fields.Optional("blackFader", &TutorialIntro::blackFader);
  fields.Optional("tutorialIslandGround", &TutorialIntro::tutorialIslandGround);
  fields.Required("introAnim", &TutorialIntro::introAnim);
}

void TutorialIntro::Initialize() {
  TutorialActivity::Initialize();
  m_intro = GetComponentInChildren<RigRenderer>(Search::All);
  if (!m_intro) throw std::invalid_argument("the opening needs a rig under it");
  // A fader named by the scene wins; the HUD's is only the fallback.
  if (!blackFader) blackFader = presentation::UI::Fader();
}

void TutorialIntro::SetToWaiting() {
  state = TutorialActivityState::WAITING;
  if (tutorialIslandGround) tutorialIslandGround->SetActive(false);
}

void TutorialIntro::Begin() {
  TutorialActivity::Begin();
  if (const Ref<TutorialCamera> camera = TutorialCamera::Instance()) camera->Focus(focusTransform, FOV, zoomSpeed);
  StartRoutine(WaitForAnimationToComplete());
}

Routine TutorialIntro::WaitForAnimationToComplete() {
  co_await Seconds(START_DELAY);
  m_trackEntry = m_intro->Tracks().Play(0, introAnim, false);
  m_totalTime = m_trackEntry->Duration();
  const float t = m_totalTime;
  co_await Seconds(BOAT_SOUND_DELAY);
  SoundInterface::PlaySoundInterrupt(ActionSounds::TutorialIntroBoat);
  // The waits add up, counted from the start of the animation. With a length of 10 seconds, the
  // zooms come at 1.9, 3.4, 4.8 and 6.3, the stinger at 5.8 and the fade at 9.0.
  co_await Seconds(0.15f * t);
  Zoom(Fov::FIFTEEN, Speed::FAST);
  co_await Seconds(0.15f * t);
  Zoom(Fov::NINETEEN, Speed::DRAMATIC);
  co_await Seconds(0.14f * t);
  Zoom(Fov::TWENTY, Speed::FAST);
  co_await Seconds(0.1f * t);
  SoundInterface::PlaySoundOneShot(ActionSounds::TutorialIntroEndStinger);
  SoundInterface::StopBackground();
  co_await Seconds(0.05f * t);
  Zoom(Fov::THIRTEEN, Speed::FAST);
  co_await Seconds(0.27f * t);
  // Without a fader no event would ever call Complete, so it is called directly.
  if (!blackFader) {
    Complete();
    co_return;
  }
  blackFader->FadeToBlack(true, FADE_TO_BLACK);
  blackFader->OnFadeFinished.Add(this, &TutorialIntro::Complete);
}

void TutorialIntro::Complete() {
  TutorialActivity::Complete();
  // With a fader this runs as the fade finishes, so the island replaces the boat behind the black
  // screen.
  if (tutorialIslandGround) tutorialIslandGround->SetActive(true);
  core::TutorialFunnel::Track("2_IntroOver");
  m_intro->Owner().SetActive(false);
}

}  // namespace tutorial
