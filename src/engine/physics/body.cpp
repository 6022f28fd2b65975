#include "engine/physics/body.h"

#include "engine/physics/collider.h"

namespace engine {
namespace {

std::vector<Body*>& Bodies() {
  static auto* bodies = new std::vector<Body*>;
  return *bodies;
}

}  // namespace

void Body::Describe(Fields<Body>& fields) {
  fields.Optional("isKinematic", &Body::isKinematic);
  fields.Optional("usesGravity", &Body::usesGravity);
  fields.Optional("velocity", &Body::velocity);
}

const std::vector<Body*>& Body::InUse() { return Bodies(); }

void Body::Enabled() {
  Bodies().push_back(this);
  ReattachColliders();
}

void Body::Disabled() {
  std::erase(Bodies(), this);
  ReattachColliders();
}

void Body::ReattachColliders() {
  for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) collider->Reshaped();
}

}  // namespace engine
