/*
 * Finds what lies under a pixel by casting a ray from the camera beside each enabled raycaster.
 */
#include "engine/physics/pointer_raycaster.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/roster.h"

namespace engine {

void PointerRaycaster::Describe(Fields<PointerRaycaster>& fields) {
  fields.Optional("eventMask", &PointerRaycaster::eventMask);
}

PointerHit PointerRaycaster::HitAt(Vec2 pixel) {
  PointerHit nearest;
  for (const PointerRaycaster* raycaster : Roster<PointerRaycaster>::Members()) {
    const Ref<Camera> camera = raycaster->GetComponent<Camera>();
    if (!camera || !camera->IsEnabled()) continue;
    // Until something is hit, each camera looks as far as its own far plane; after that, the best
    // distance so far is the limit, so nothing farther can replace it.
    const float reach = nearest ? nearest.distance : camera->farClip;
    if (const auto hit = Physics::CastRay(camera->ScreenToRay(pixel), reach, {raycaster->eventMask})) {
      nearest = {hit->object, hit->point, hit->distance};
    }
  }
  return nearest;
}

void PointerRaycaster::Enabled() { Roster<PointerRaycaster>::Join(*this); }

void PointerRaycaster::Disabled() { Roster<PointerRaycaster>::Leave(*this); }

}  // namespace engine
