/*
 * Places a sprite by casting rays from its foot, up and then down, and moving it by the distance
 * to the ground.
 */
#include "presentation/helpers/adjust_renderer.h"

#include "core/input/ground.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace presentation {

void AdjustRenderer::Describe(Fields<AdjustRenderer>& fields) {
  fields.Action("AdoptSprite", &AdjustRenderer::AdoptSprite);
  fields.Action("Reset", &AdjustRenderer::Reset);
}

void AdjustRenderer::AdoptSprite() {
  const Ref<Sprite> sprite = GetComponent<Sprite>();
  if (!sprite) return;
  Object& object = Owner();
  // The object must be at its parent's origin before the foot is measured, because the result is
  // written as a local position and not added to an old one.
  Reset();
  object.SetLocalRotation(Camera::Main()->Owner().Rotation());
  // A picture 4 high at scale 1.5 has its foot 3 below the centre.
  const Vec3 foot = object.Position() - object.Up() * (sprite->picture.Size().y * object.LocalScale().y / 2);
  const float halfDepth = sprite->WorldBounds().Size().z / 2;

  for (const Vec3 direction : {UP, -UP}) {
    const std::optional<Hit> hit = Physics::CastRay({foot, direction}, SEARCH_DIST, {LayerMask::Of({"Ground"})});
    if (!hit) continue;
    if (hit->object->GetComponent<core::Ground>()) {
      object.SetLocalPosition(direction * hit->distance + FORWARD * halfDepth);
    }
    // The first hit ends the search, even one without a Ground component; the object then stays at
    // the origin, turned to the camera.
    return;
  }
  Log::Error("Could not find ground above or below object {}", object.name);
}

void AdjustRenderer::Reset() {
  Owner().SetLocalPosition(Vec3(0));
  Owner().SetLocalRotation(Quat());
}

}  // namespace presentation
