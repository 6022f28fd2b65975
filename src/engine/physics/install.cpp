/*
 * Joins physics to the rest of the engine in one call: component types, world steps and pointer
 * queries.
 */
#include "engine/physics/install.h"

#include "engine/base/loop.h"
#include "engine/input/pointer_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collision_world.h"
#include "engine/physics/ground_collider.h"
#include "engine/physics/layer_collisions.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/point_effector_2d.h"
#include "engine/physics/pointer_raycaster.h"
#include "engine/physics/pointer_raycaster_2d.h"
#include "engine/physics/shore_wall.h"
#include "engine/physics/solid_scatter.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/world_2d.h"

namespace engine {

void InstallPhysics() {
  RegisterComponents<Body, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, GroundCollider, ShoreWall,
                     PointerRaycaster, LayerCollisions>();
  RegisterComponents<SolidScatter>();
  RegisterComponents<Body2D, BoxCollider2D, CircleCollider2D, PointEffector2D, PointerRaycaster2D>();

  // Each lambda looks its world up when it runs, so adding the step does not build the 2D world,
  // which comes into being on first use.
  Loop::Add(Phase::Physics, [] { CollisionWorld::Get().Step(); });
  Loop::Add(Phase::Physics, [] { World2D::Get().Step(); });
  // Each of the two gives one nearest hit among its own kind of collider, or an empty one.
  PointerSystem::AddRaycaster(PointerRaycaster::HitAt);
  PointerSystem::AddRaycaster(PointerRaycaster2D::HitAt);
}

}  // namespace engine
