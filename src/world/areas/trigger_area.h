#pragma once

#include "engine/physics/contact_handlers.h"
#include "world/common.h"

namespace world {

/// The inner part of an activity's area: it tells when the creature stops inside its trigger.
class TriggerArea final : public Component, public TriggerHandler {
 public:
  Event<> OnCharacterStoppedInRange;

  /// Replaces every handler.
  void SetActionUponArrival(Callback action);
  /// Whether it listens for stops. Each true needs its own false.
  void SetWaiting(bool isWaiting);
  bool IsCharacterInRange() const { return m_charInRange; }

 private:
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;

  void CharacterStopped();

  bool m_charInRange = false;
};

}  // namespace world
