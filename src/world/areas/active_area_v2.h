#pragma once

#include <string>

#include "engine/physics/contact_handlers.h"
#include "world/common.h"

namespace engine {
class ParticleEmitter;
}

namespace presentation {
class Hint;
}

namespace world {

class TriggerArea;

/// The sphere round an activity. While it is active and the creature is inside, it sparkles and a hand points at the
/// activity. It needs a TriggerArea beneath it, and sits on a child of its activity, since completion destroys it.
class ActiveAreaV2 final : public Component, public TriggerHandler {
 public:
  static void Describe(Fields<ActiveAreaV2>& fields);

  /// Only while it is active.
  Event<> OnEnterAreaAction;
  Event<> OnLeaveAreaAction;

  void Initialize(Ref<Object> hintTarget);
  /// These replace what was bound before.
  void UponArrival(Callback action);
  void UponAreaEnter(Callback enterAction, Callback leaveAction);
  /// It does not notice a creature that entered while it was off.
  void SetActive(bool isActive);
  bool IsActive() const { return m_isActive; }

  /// Only while it is active and the creature is inside.
  void PlayParticles();
  void StopParticles();
  void ParticlesSetActive(bool isActive) { isActive ? PlayParticles() : StopParticles(); }
  void Play();

  void CreateHint();
  void DestroyHint();
  void DisableHint() { DestroyHint(); }

 private:
  void Disabled() override;
  void TriggerEntered(Collider& other) override;
  /// While the creature is inside, the camera keeps the whole of the marker, the ring on the ground, in sight.
  void KeepMarkerInSight(bool isKept);
  void TriggerExited(Collider& other) override;
  /// A tap on the activity's picture finds the ground beyond it, out of the ring and often out of sight: the creature
  /// near enough to see the hand on the picture is led into the ring instead.
  void GroundTapped(Vec3 point);
  void ListenForTaps(bool isListening);
  void LedIn();

  std::string m_hintLocation = "Hints/Hand";
  /// Shown for as long as it is active, so that the player sees from afar what there is to do.
  Ref<Object> m_marker;

  Ref<ParticleEmitter> m_ps;
  Ref<TriggerArea> m_triggerArea;
  Template<presentation::Hint> m_hintPrefab;
  Ref<presentation::Hint> m_hint;
  Ref<Object> m_hintTarget;
  bool m_charInRange = false;
  bool m_isActive = false;
  /// Whether it begins upon arrival, and so whether a tap on the picture leads the creature in.
  bool m_leadsIn = false;
  bool m_isListening = false;
};

}  // namespace world
