/*
 * Fills a floaty as the player taps a pump or drags its handle. Pressed or Dragged raises OnPump,
 * IncreaseProgress adds to a target fill, and Update lets that target leak while the drawn fill
 * moves towards it. When a pump brings the target to 1, OnFloatyFull completes the quest. The
 * animation tracks are set up in LateUpdate once the activity is in progress, and until then
 * Update leaves the fill alone.
 */
#include "world/quests/floaty_pump_quest.h"

#include "core/input/input_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/rig/rig_renderer.h"
#include "world/character/character.h"

namespace world {
namespace {

constexpr int DEFAULT_TAP_COUNT = 10;
/// How many taps a stroke of the handle is worth.
constexpr float STROKE_WORTH = 1.5f;
// At 10 taps to complete, each tap adds 0.1, so the fill only grows at more than two taps a
// second.
constexpr float DECREASE_PER_SECOND = 0.2f;
// Held below 1, so that a fill at rest is never full and it takes one more pump to finish.
constexpr float HIGHEST_RESTING_FILL = 0.99f;
constexpr float FLOATY_INFLATE_ANIM_SPEED = 0.35f;
// A duration of 1 lets the fill, which runs from 0 to 1, be written straight into the track's
// mixTime.
constexpr float TARGET_TRACK_MIX_DURATION = 1;
constexpr float MIN_DISTANCE_TRIGGER = 10;

/// The time in the pump's animation at which its handle is right down.
constexpr float MAX_PUMP_FRACTION = 0.25f;
constexpr float PUMP_TRIGGER_TOLERANCE = 0.01f;
// Speeds at which the drawn handle follows its target, in animation time per second. A full stroke
// of 0.25 takes 0.025 s while held and 0.25 s when let go.
constexpr float HELD_PUMP_TIME_DELTA = 10;
constexpr float RELEASE_PUMP_TIME_DELTA = 1;
/// How many pixels from the top of the stroke the handle is ready again.
constexpr float RECHARGE_DISTANCE = 75;

}  // namespace

void FloatyPumpQuest::Describe(Fields<FloatyPumpQuest>& fields) {
  fields.Base<Quest>();
  fields.Optional("dragInsteadOfTap", &FloatyPumpQuest::m_dragInsteadOfTap);
  fields.Optional("tapCountToComplete", &FloatyPumpQuest::m_tapCountToComplete);
  fields.Required("floatySkeleton", &FloatyPumpQuest::m_floatySkeleton);
  fields.Required("pumpSkeleton", &FloatyPumpQuest::m_pumpSkeleton);
  fields.Required("full", &FloatyPumpQuest::m_full);
  fields.Required("active", &FloatyPumpQuest::m_active);
  fields.Optional("clickParticles", &FloatyPumpQuest::m_clickParticles);
  fields.Optional("onPump", &FloatyPumpQuest::OnPump);
  fields.Action("AcceptDrag", &FloatyPumpQuest::AcceptDrag);
}

void FloatyPumpQuest::Enabled() {
  Quest::Enabled();
  OnPump.Add(this, &FloatyPumpQuest::IncreaseProgress);
  OnFloatyFull.Add(this, &FloatyPumpQuest::CompletePump);
}

void FloatyPumpQuest::Disabled() {
  Quest::Disabled();
  // Undoes what Enabled added; otherwise a quest switched off and on again would count each pump
  // twice.
  OnPump.Remove(this, &FloatyPumpQuest::IncreaseProgress);
  OnFloatyFull.Remove(this, &FloatyPumpQuest::CompletePump);
}

void FloatyPumpQuest::Started() {
  // Zero would divide by zero on the next line. With 10 taps, a tap adds 1 / 10 = 0.1 and a stroke
  // 1.5 / 10 = 0.15.
  if (m_tapCountToComplete == 0) m_tapCountToComplete = DEFAULT_TAP_COUNT;
  m_progressIncreasePerTap = (m_dragInsteadOfTap ? STROKE_WORTH : 1) / static_cast<float>(m_tapCountToComplete);
}

void FloatyPumpQuest::Update() {
  Quest::Update();
  if (!m_targetFloatyTrack) return;
  const float seconds = Time::Delta();
  m_targetFloatyCompletedPercentage =
      std::clamp(m_targetFloatyCompletedPercentage - DECREASE_PER_SECOND * seconds, 0.0f, HIGHEST_RESTING_FILL);
  // Set ahead of the check below, so the floaty keeps its drawn fill even while the activity is
  // not in progress.
  m_targetFloatyTrack->mixTime = m_currentFloatyProgress;
  if (!IsActivityInProgress()) return;

  m_currentFloatyProgress =
      MoveTowards(m_currentFloatyProgress, m_targetFloatyCompletedPercentage, FLOATY_INFLATE_ANIM_SPEED * seconds);
  if (!m_dragInsteadOfTap) return;
  m_currentPumpDistanceFraction =
      MoveTowards(m_currentPumpDistanceFraction, m_targetPumpDistanceFraction, m_pumpTimeDelta * seconds);
  m_targetPumpTrack->time = m_currentPumpDistanceFraction;
}

void FloatyPumpQuest::LateUpdate() {
  // The track doubles as the sign that setup is done, so this happens once.
  if (!m_targetFloatyTrack && IsActivityInProgress()) SetInitAnimation();
}

void FloatyPumpQuest::SetInitAnimation() {
  m_targetFloatyTrack = m_floatySkeleton->Tracks().Play(0, m_full, false);
  m_targetPumpTrack = m_pumpSkeleton->Tracks().Play(0, m_active, false);
  m_targetFloatyTrack->mixDuration = m_targetPumpTrack->mixDuration = TARGET_TRACK_MIX_DURATION;
}

void FloatyPumpQuest::Pressed(const Pointer& pointer) {
  Quest::Pressed(pointer);
  Log::Info("Floaty::OnPointerDown");
  if (!CanPump()) return;
  m_hold.Take();
  // In tap mode the press is the whole pump. In drag mode it only marks where the stroke starts.
  if (!m_dragInsteadOfTap) return OnPump.Raise();
  m_pumpTimeDelta = HELD_PUMP_TIME_DELTA;
  m_initDragPosY = pointer.position.y;
  CalculateTargetDragPos();
}

void FloatyPumpQuest::Dragged(const Pointer& pointer) {
  if (!m_dragInsteadOfTap || !CanPump()) return;
  // The stroke runs towards smaller y, so the target must not lie above the starting point: clamp
  // needs its bounds in order.
  const float y = std::clamp(pointer.position.y, m_targetDragPosY, m_initDragPosY);
  // At the target y this gives 0.25, the handle right down; half a threshold above it, 0.25 * (1 -
  // 0.5) = 0.125.
  m_targetPumpDistanceFraction = MAX_PUMP_FRACTION * (1 - (y - m_targetDragPosY) / DRAG_TRIGGER_THRESHOLD);
  if (m_isPumpRecharging) {
    // Without this wait, each drag event at the bottom would count as another stroke. After a
    // press at y 600, the handle is still recharging at 500, a gap of 100, and ready at 530, a gap
    // of 70.
    m_isPumpRecharging = m_initDragPosY - y > RECHARGE_DISTANCE;
  } else if (MAX_PUMP_FRACTION - m_targetPumpDistanceFraction <= PUMP_TRIGGER_TOLERANCE) {
    PlayParticles();
    AcceptDrag();
  }
}

void FloatyPumpQuest::Released(const Pointer&) {
  if (!m_dragInsteadOfTap || !CanPump()) return;
  m_targetPumpDistanceFraction = 0;
  // Letting go also ends the recharge, so the next press can begin a full stroke at once.
  m_isPumpRecharging = false;
  m_pumpTimeDelta = RELEASE_PUMP_TIME_DELTA;
}

void FloatyPumpQuest::AcceptDrag() {
  m_isPumpRecharging = true;
  OnPump.Raise();
}

void FloatyPumpQuest::IncreaseProgress() {
  m_targetFloatyCompletedPercentage += m_progressIncreasePerTap;
  // Judged on the target and not on the drawn fill, so the quest can complete while the floaty is
  // still catching up. It is checked here, before Update caps the target at 0.99.
  if (m_targetFloatyCompletedPercentage >= 1) OnFloatyFull.Raise();
}

// Ending the quest lets go of the hold that the finger on the pump took.
void FloatyPumpQuest::CompletePump() { Complete(); }

bool FloatyPumpQuest::IsDistanceTriggered() const {
  const Vec3 gap = Character::Instance()->Position() - m_pumpSkeleton->Owner().Position();
  // Compares squares to spare a root: a gap of (6, 0, 8) gives 100, which is just within 10 units.
  return SquaredLength(gap) <= MIN_DISTANCE_TRIGGER * MIN_DISTANCE_TRIGGER;
}

void FloatyPumpQuest::PlayParticles() const {
  const Vec3 underFinger = core::InputManager::Instance()->GetInputPositionOnGroundLayer(false);
  ParticleEmitter::PlayOnce(m_clickParticles, {.position = underFinger});
}

}  // namespace world
