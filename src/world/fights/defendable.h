/*
 * Reports a Character entering or leaving a sphere, and gives the sphere's centre and radius to
 * whoever has to stay around it.
 */
#pragma once

#include "engine/physics/contact_handlers.h"
#include "world/common.h"

namespace world {

class Character;

/// The sphere trigger that an enemy guards.
class Defendable final : public Component, public TriggerHandler {
 public:
  Event<Character&> OnCharEntered;
  Event<> OnCharExited;

  Vec3 Position() const { return Owner().Position(); }
  float Radius() const;

 private:
  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;
};

}  // namespace world
