/*
 * Passes on trigger contacts only when the other collider belongs to a Character; Radius needs a
 * SphereCollider on the same object.
 */
#include "world/fights/defendable.h"

#include "engine/physics/sphere_collider.h"
#include "world/character/character.h"

namespace world {

float Defendable::Radius() const { return GetComponent<SphereCollider>()->Radius(); }

void Defendable::TriggerEntered(Collider& other) {
  if (const Ref<Character> character = other.GetComponent<Character>()) OnCharEntered.Raise(*character);
}

void Defendable::TriggerExited(Collider& other) {
  if (other.GetComponent<Character>()) OnCharExited.Raise();
}

}  // namespace world
