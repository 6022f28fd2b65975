#pragma once

#include <memory>
#include <string>

#include "core/input/movement_hold.h"
#include "engine/input/pointer_handlers.h"
#include "engine/physics/contact_handlers.h"
#include "world/common.h"

namespace core {
struct IslandActivityData;
}

namespace engine {
class ParticleEmitter;
}

namespace world {

class ActiveAreaV2;
class Gem;

enum class ActivityState { STATE_DISABLED, STATE_WAITING, STATE_PREPARING, STATE_IN_PROGRESS, STATE_COMPLETED };

enum class BeginType {
  /// When the creature stops in the inner area.
  UponArrival,
  /// When it enters the outer area, and abandoned when it leaves.
  AreaEnter,
};

enum class TrackedState { DISABLED, SEEN, STARTED, COMPLETED };

/// A task on an island that pays diamonds. Its zone sets its record, initialises it and lets it wait; its area begins
/// it; the subclass completes or resets it. It swallows the pointer events of its colliders.
class Activity : public Component,
                 public ClickHandler,
                 public PressHandler,
                 public ReleaseHandler,
                 public HoverHandler,
                 public TriggerHandler {
 public:
  static void Describe(Fields<Activity>& fields);

  Event<Activity&> OnActivityStarted;
  /// With true from Complete, and with false from Reset.
  Event<Activity&, bool> OnActivityCompleted;

  virtual void Initialize();
  /// Offers it to the player, and marks its record as not completed.
  virtual void SetToWaiting();
  /// Switches its whole object off.
  virtual void Disable();
  /// Leads the camera and the creature in, and then begins. At a zoom factor of 1 it begins at once and leaves the
  /// creature free.
  virtual void PrepareToBegin();
  virtual void Begin();
  virtual void Complete();
  /// Abandons it, so that it waits again.
  virtual void Reset();
  virtual void SpawnParticles() { TrySpawnParticles(m_particlesSpawnPosition, m_completeParticles); }
  virtual void SpawnDiamond();

  /// Null outside a zone.
  virtual std::shared_ptr<core::IslandActivityData> Data() const { return m_islandActivityData; }
  virtual void SetData(std::shared_ptr<core::IslandActivityData> data) { m_islandActivityData = std::move(data); }

  ActivityState State() const { return m_state; }
  bool IsActivityDisabled() const { return m_state == ActivityState::STATE_DISABLED; }
  bool IsActivityWaiting() const { return m_state == ActivityState::STATE_WAITING; }
  bool IsActivityInProgress() const { return m_state == ActivityState::STATE_IN_PROGRESS; }
  bool IsActivityCompleted() const { return m_state == ActivityState::STATE_COMPLETED; }
  TrackedState GetTrackedState() const { return m_trackedState; }
  /// None without one, and once it is completed.
  Ref<ActiveAreaV2> Area() const { return m_activeAreaV2; }

  void Clicked(const Pointer&) override {}
  void Pressed(const Pointer&) override {}
  void Released(const Pointer&) override {}

 protected:
  /// Whether PrepareToBegin would go ahead.
  bool CanPrepare() const;
  /// Plays the effect once, at the activity itself when there is no position.
  void TrySpawnParticles(Ref<Object> position, const Template<ParticleEmitter>& effect) const;

  ActivityState m_state = ActivityState::STATE_DISABLED;
  BeginType m_activityBeginType = BeginType::UponArrival;
  /// The share of the ordinary field of view that the lead-in zooms to.
  float m_zoomFactor = 1;
  Ref<Object> m_camFocusTarget;
  /// Where the lead-in takes the creature.
  Ref<Object> m_rendezvous;
  Ref<Object> m_rewardSpawnPosition;
  Ref<Object> m_hintTarget;
  Template<ParticleEmitter> m_completeParticles;
  Ref<Object> m_particlesSpawnPosition;
  int m_rewardCount = 1;
  Template<Gem> m_diamondPrefab;
  Ref<ActiveAreaV2> m_activeAreaV2;
  /// From the lead-in, or from the beginning of one that stops the creature, until it completes or resets.
  core::MovementHold m_hold;

 private:
  void LedIn();
  void OnActivitySeen();
  void ReleaseCamera() const;

  std::string m_diamondLocation = "Rewards/Gem";
  std::shared_ptr<core::IslandActivityData> m_islandActivityData;
  TrackedState m_trackedState = TrackedState::DISABLED;
  bool m_seen = false;
};

}  // namespace world
