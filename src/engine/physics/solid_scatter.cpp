/*
 * At the start, puts one sphere collider per scattered item on a single child object, on the
 * owner's layer.
 */
#include "engine/physics/solid_scatter.h"

#include "engine/physics/sphere_collider.h"
#include "engine/render/ground/scatter.h"

namespace engine {

void SolidScatter::Started() {
  Object& feet = Object::Create("Feet", Owner());
  feet.SetLayer(Owner().GetLayer());
  for (const Scatter::Item& item : GetComponent<Scatter>()->Items()) {
    SphereCollider& foot = feet.AddComponent<SphereCollider>();
    foot.SetCenter(feet.ToLocal(item.position));
    // A radius of 0.7 on an item of height scale 2 gives 1.4.
    foot.SetRadius(m_radius * item.scale.y);
  }
}

}  // namespace engine
