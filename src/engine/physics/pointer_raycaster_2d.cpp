/*
 * Finds the 2D collider under a pixel by following each enabled camera's ray to the depth of every
 * collider that it pierces.
 */
#include "engine/physics/pointer_raycaster_2d.h"

#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/roster.h"

namespace engine {

void PointerRaycaster2D::Describe(Fields<PointerRaycaster2D>& fields) {
  fields.Optional("eventMask", &PointerRaycaster2D::eventMask);
}

PointerHit PointerRaycaster2D::HitAt(Vec2 pixel) {
  PointerHit nearest;
  for (const PointerRaycaster2D* raycaster : Roster<PointerRaycaster2D>::Members()) {
    const Ref<Camera> camera = raycaster->GetComponent<Camera>();
    if (!camera || !camera->IsEnabled()) continue;
    const Ray ray = camera->ScreenToRay(pixel);
    for (const Ref<Collider2D>& collider : Physics2D::OverlapRay(ray, {raycaster->eventMask})) {
      // OverlapRay gives nothing for a ray with a z direction of 0, so the divisor is never 0
      // here.
      const float distance = (collider->Owner().Position().z - ray.origin.z) / ray.direction.z;
      // Only a strictly nearer collider takes over, so at equal distances the one found first
      // stays.
      if (!nearest || distance < nearest.distance) nearest = {collider->Owner(), ray.PointAt(distance), distance};
    }
  }
  return nearest;
}

void PointerRaycaster2D::Enabled() { Roster<PointerRaycaster2D>::Join(*this); }

void PointerRaycaster2D::Disabled() { Roster<PointerRaycaster2D>::Leave(*this); }

}  // namespace engine
