/*
 * Registers a 2D collider with the 2D world while it is enabled, and looks up the body that it
 * belongs to.
 */
#include "engine/physics/collider_2d.h"

#include "engine/physics/world_2d.h"

namespace engine {

void Collider2D::Describe(Fields<Collider2D>& fields) {
  fields.Optional("isTrigger", &Collider2D::isTrigger);
  fields.Optional("center", &Collider2D::center);
}

Ref<Body2D> Collider2D::AttachedBody() const { return FindBody<Body2D>(Owner()); }

void Collider2D::Enabled() { World2D::Get().Add(*this); }

void Collider2D::Disabled() { World2D::Get().Remove(*this); }

}  // namespace engine
