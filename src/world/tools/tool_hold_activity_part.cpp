/*
 * Turns water hits into growth by playing the watering animation at a varying speed. A hit sets
 * m_timeScale, and Update hands that to the track and lets it fade, so growth stops soon after the
 * water does. Once the track is complete, the plant switches to its blooming animation, tells its
 * listeners and shuts itself down.
 */
#include "world/tools/tool_hold_activity_part.h"

#include "core/sound/sound_interface.h"
#include "presentation/rigs/rig_animation_base.h"
#include "presentation/widgets/progress_bar.h"

namespace world {
namespace {

using core::SoundInterface;
using presentation::RigAnimationBase;

constexpr float RESTING_FPS = 40;

}  // namespace

void ToolHoldActivityPart::Describe(Fields<ToolHoldActivityPart>& fields) {
  fields.Optional("waiting", &ToolHoldActivityPart::m_waiting);
  fields.Optional("disabled", &ToolHoldActivityPart::m_disabled);
  fields.Optional("watering", &ToolHoldActivityPart::m_watering);
  fields.Optional("rigBase", &ToolHoldActivityPart::m_rigBase);
  fields.Optional("progressBar", &ToolHoldActivityPart::m_progressBar);
  fields.Optional("animSpeed", &ToolHoldActivityPart::m_animSpeed);
  fields.Optional("dampSpeed", &ToolHoldActivityPart::m_dampSpeed);
  fields.Optional("onCompleted", &ToolHoldActivityPart::OnCompleted);
}

void ToolHoldActivityPart::Initialize() {
  ActivityPart::Initialize();
  // Only a rig found here gets the resting frame rate; one bound by the scene keeps its own until
  // Begin.
  if (!m_rigBase) {
    m_rigBase = GetComponentInChildren<RigRenderer>()->Owner().GetOrAddComponent<RigAnimationBase>();
    m_rigBase->SetTargetFPS(RESTING_FPS);
  }
  m_track = m_rigBase->Tracks().Play(0, m_disabled, true);
}

void ToolHoldActivityPart::SetToWaiting() {
  ActivityPart::SetToWaiting();
  m_track = m_rigBase->Tracks().Play(0, m_waiting, true);
}

void ToolHoldActivityPart::Begin() {
  ActivityPart::Begin();
  m_rigBase->SetTargetFPS(RigAnimationBase::MAX_FPS);
  m_track = m_rigBase->Tracks().Play(0, m_watering, false);
  // Holds the animation at its start until the first drop lands.
  m_track->timeScale = 0;
  if (!m_progressBar) return;
  m_progressBar->Reset();
  m_progressBar->Appear();
  m_progressBar->BeginProgress();
}

void ToolHoldActivityPart::Reset() {
  ActivityPart::Reset();
  StopGrowing();
}

void ToolHoldActivityPart::Disable() {
  ActivityPart::Disable();
  m_rigBase->SetTargetFPS(RESTING_FPS);
  StopGrowing();
}

void ToolHoldActivityPart::ParticlesHit(ParticleEmitter&) {
  // The value is set, not added, so several drops in one frame count as one. With the default
  // speeds and frames of 1/60 second it is about 0.083, and two frames of fading by about 0.042
  // bring it to zero.
  if (IsPartEnabled()) m_timeScale = m_animSpeed * Time::Delta();
}

void ToolHoldActivityPart::Update() {
  if (!IsPartEnabled()) return;
  if (!m_track->IsComplete()) {
    Grow();
    return;
  }
  m_track = m_rigBase->Tracks().Play(0, m_disabled, true);
  // Listeners run before Disable, so the last plant completes the whole activity while its own
  // shutdown is still to come.
  OnCompleted.Raise();
  Disable();
}

void ToolHoldActivityPart::Grow() {
  m_track->timeScale = Clamp01(m_timeScale);
  // Fades only after the track has taken the value, so a drop acts in full for one frame.
  m_timeScale = MoveTowards(m_timeScale, 0.0f, Time::Delta() * m_dampSpeed);
  if (m_timeScale != 0) {
    SoundInterface::PlaySoundSafe(core::ActivitySounds::WateringPlantGrowing, Owner(), 1, true);
  } else {
    SoundInterface::StopSoundAt(Owner());
  }
  if (m_progressBar) m_progressBar->UpdateProgress(m_track->AnimationTime() / m_track->Duration());
}

void ToolHoldActivityPart::StopGrowing() {
  m_timeScale = 0;
  SoundInterface::StopSoundAt(Owner());
  if (m_progressBar) m_progressBar->Disappear();
}

}  // namespace world
