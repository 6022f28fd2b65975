/*
 * Grows a plant by playing an animation whose speed is fed by particle hits and drained each
 * frame. Begin starts the watering track, ParticlesHit sets m_timeScale, and Update hands that
 * speed to the track, lets it fall and calls Complete at the track's end. Initialize has to run
 * before Begin, which uses the rig and the collider without testing them. Until Begin has stored a
 * track, Update returns at once.
 */
#include "tutorial/tutorial_tool_hold_part.h"

#include "core/sound/sound_interface.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig_renderer.h"
#include "presentation/hints/ui_hint.h"
#include "presentation/widgets/progress_bar.h"
#include "tutorial/tutorial_tool_hold_tool.h"

namespace tutorial {

using core::SoundInterface;
using presentation::UIHint;

void TutorialToolHoldPart::Describe(Fields<TutorialToolHoldPart>& fields) {
  fields.Required("waiting", &TutorialToolHoldPart::waiting);
  fields.Required("disabled", &TutorialToolHoldPart::disabled);
  fields.Required("watering", &TutorialToolHoldPart::watering);
  fields.Optional("UIHintLocation", &TutorialToolHoldPart::m_UIHintLocation);
}

void TutorialToolHoldPart::Initialize() {
  m_transform = Owner();
  m_activityPart = GetComponentInChildren<RigRenderer>();
  m_progressBar = GetComponentInChildren<presentation::ProgressBar>();
  m_col = GetComponent<Collider>();
  if (!m_activityPart || !m_col) throw std::invalid_argument("a plant needs a rig under it and a collider of its own");
  // Only the watering's own track counts toward the growth.
  m_track = nullptr;
  m_activityPart->Tracks().Play(0, disabled, true);
  m_UIHintPrefab = Template<UIHint>::Find(m_UIHintLocation);
  CreateHint();
  if (m_UIHint) m_UIHint->PlayTap(Owner(), HINT_WAIT, UIHint::ENDLESSLY, 1, 1);
}

void TutorialToolHoldPart::Begin(TutorialToolHoldTool& tool) {
  m_tool = tool;
  tool.OnToolPicked.Add(this, &TutorialToolHoldPart::Tool_OnPicked);
  tool.OnToolReleased.Add(this, &TutorialToolHoldPart::Tool_OnReleased);
  // PlaySwipe reuses a hint that exists, so the tapping one from Initialize has to go first for
  // the swipe to get a fresh one.
  DestroyHint();
  PlaySwipe();
  m_col->SetTrigger(false);
  if (m_progressBar) {
    m_progressBar->Reset();
    m_progressBar->Appear();
    m_progressBar->BeginProgress();
  }
  m_track = m_activityPart->Tracks().Play(0, watering, false);
}

void TutorialToolHoldPart::ParticlesHit(ParticleEmitter&) { m_timeScale = ANIM_SPEED * Time::Delta(); }

void TutorialToolHoldPart::Update() {
  if (isCompleted || !m_track) return;
  // This has to return after Complete, which replaces m_track with the waiting loop; the lines
  // below would otherwise drive that loop as if it were the growth.
  if (m_track->Duration() - m_track->AnimationTime() == 0) {
    SoundInterface::StopSoundAt(Owner());
    Complete();
    return;
  }
  // The track gets the speed from before this frame's decay, limited to 1, while the sound below
  // goes by the value after it.
  m_track->timeScale = Clamp01(m_timeScale);
  m_timeScale = MoveTowards(m_timeScale, 0.0f, DAMP_SPEED * Time::Delta());
  if (m_timeScale == 0) {
    SoundInterface::StopSoundAt(Owner());
  } else {
    SoundInterface::PlaySoundSafe(core::ActivitySounds::WateringPlantGrowing, Owner(), 1, true);
  }
  if (m_progressBar) m_progressBar->UpdateProgress(m_track->AnimationTime() / m_track->Duration());
}

void TutorialToolHoldPart::Complete() {
  isCompleted = true;
  DestroyHint();
  m_track = m_activityPart->Tracks().Play(0, waiting, true);
  if (m_progressBar) {
    // The full plant holds still on the first frame of its loop.
    m_timeScale = 0;
    m_track->timeScale = 0;
    m_progressBar->Disappear();
  }
  // The tool is set only by Begin, so completing without it has no handlers to remove. They go
  // before OnCompleted is raised, and a later pick-up or release no longer reaches this plant.
  if (m_tool) {
    m_tool->OnToolPicked.Remove(this, &TutorialToolHoldPart::Tool_OnPicked);
    m_tool->OnToolReleased.Remove(this, &TutorialToolHoldPart::Tool_OnReleased);
  }
  OnCompleted.Raise();
}

void TutorialToolHoldPart::Tool_OnPicked() { DestroyHint(); }

void TutorialToolHoldPart::Tool_OnReleased() {
  if (!isCompleted) PlaySwipe();
}

void TutorialToolHoldPart::CreateHint() {
  if (m_UIHint || !m_UIHintPrefab) return;
  m_UIHint = m_UIHintPrefab.Instantiate({.parent = Owner(), .position = Owner().Position()});
  m_UIHint->Initialize();
}

void TutorialToolHoldPart::DestroyHint() {
  // The member is emptied before the hint is destroyed, so a second call does nothing and
  // CreateHint is free to make another.
  if (const Ref<UIHint> hint = std::exchange(m_UIHint, nullptr)) hint->Destroy();
}

void TutorialToolHoldPart::PlaySwipe() {
  CreateHint();
  if (m_UIHint && m_tool) m_UIHint->PlaySwipe(m_tool->ToolHintPosition(), Owner(), HINT_WAIT, UIHint::ENDLESSLY);
}

}  // namespace tutorial
