/*
 * Enters the body in the shared 2D world for as long as it is enabled.
 */
#include "engine/physics/body_2d.h"

#include <stdexcept>

#include "engine/physics/world_2d.h"

namespace engine {

void Body2D::Describe(Fields<Body2D>& fields) {
  fields.Optional("isKinematic", &Body2D::isKinematic);
  fields.Optional("freezesRotation", &Body2D::freezesRotation);
  fields.Optional("mass", &Body2D::mass);
  fields.Optional("gravityScale", &Body2D::gravityScale);
  fields.Optional("drag", &Body2D::drag);
  fields.Optional("spinDrag", &Body2D::spinDrag);
  fields.Optional("velocity", &Body2D::velocity);
  fields.Optional("spin", &Body2D::spin);
}

// Kinematic bodies must pass this too. It runs on loading alone, so code that sets the mass later
// has to keep it above 0 itself.
void Body2D::Loaded() {
  if (mass <= 0) throw std::invalid_argument("a body's mass must be above 0");
}

void Body2D::Enabled() { World2D::Get().Add(*this); }

void Body2D::Disabled() { World2D::Get().Remove(*this); }

}  // namespace engine
