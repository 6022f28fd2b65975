/*
 * Keeps enabled bodies on a roster and notifies the colliders on and beneath the object whenever
 * that changes.
 */
#include "engine/physics/body.h"

#include "engine/physics/collider.h"
#include "engine/scene/roster.h"

namespace engine {

void Body::Describe(Fields<Body>& fields) {
  fields.Optional("isKinematic", &Body::isKinematic);
  fields.Optional("usesGravity", &Body::usesGravity);
  fields.Optional("velocity", &Body::velocity);
}

void Body::Enabled() {
  Roster<Body>::Join(*this);
  ReattachColliders();
}

void Body::Disabled() {
  Roster<Body>::Leave(*this);
  ReattachColliders();
}

// Looks the colliders up afresh each time, so those added since the last call are included.
void Body::ReattachColliders() {
  for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) collider->Reshaped();
}

}  // namespace engine
