#pragma once

#include <memory>
#include <string>

#include "world/quests/quest.h"

namespace engine {
class ParticleEmitter;
class RigRenderer;
class TrackEntry;
}  // namespace engine

namespace world {

/// A swim ring to blow up, by tapping its pump or by working the handle, faster than the air leaks out. The first press
/// holds the creature until the ring is full.
class FloatyPumpQuest final : public Quest, public ReleaseHandler, public DragHandler {
 public:
  /// The length of a stroke, in pixels.
  static constexpr float DRAG_TRIGGER_THRESHOLD = 100;
  static void Describe(Fields<FloatyPumpQuest>& fields);

  Event<> OnPump;
  Event<> OnFloatyFull;

  /// Counts a stroke. The handle has to come back up before the next.
  void AcceptDrag();
  /// Empty by design: scenes bind the sound of a stroke to OnPump.
  void PlayPumpSound() {}

  /// Whether the creature is within reach of the pump.
  bool IsDistanceTriggered() const;
  bool IsWorkedByDragging() const { return m_dragInsteadOfTap; }
  /// From 0 to 1.
  float TargetFill() const { return m_targetFloatyCompletedPercentage; }

 private:
  void Enabled() override;
  void Disabled() override;
  void Started() override;
  void Update() override;
  void LateUpdate() override;
  void Pressed(const Pointer& pointer) override;
  void Dragged(const Pointer& pointer) override;
  void Released(const Pointer& pointer) override;

  bool CanPump() const { return IsActivityInProgress() && IsDistanceTriggered(); }
  void SetInitAnimation();
  void IncreaseProgress();
  void CompletePump();
  void CalculateTargetDragPos() { m_targetDragPosY = m_initDragPosY - DRAG_TRIGGER_THRESHOLD; }
  void PlayParticles() const;

  bool m_dragInsteadOfTap = false;
  int m_tapCountToComplete = 0;
  Ref<RigRenderer> m_floatySkeleton;
  Ref<RigRenderer> m_pumpSkeleton;
  std::string m_full;
  std::string m_active;
  Template<ParticleEmitter> m_clickParticles;

  float m_progressIncreasePerTap = 0;
  float m_targetFloatyCompletedPercentage = 0;
  float m_currentFloatyProgress = 0;
  /// The handle's speed, target and place, in seconds of its animation.
  float m_pumpTimeDelta = 0;
  float m_targetPumpDistanceFraction = 0;
  float m_currentPumpDistanceFraction = 0;
  float m_initDragPosY = 0;
  float m_targetDragPosY = 0;
  bool m_isPumpRecharging = false;
  std::shared_ptr<TrackEntry> m_targetFloatyTrack;
  std::shared_ptr<TrackEntry> m_targetPumpTrack;
};

}  // namespace world
