/*
 * Finds, creates and arranges scene objects, and applies bounds, layers, shaders and colliders
 * across their hierarchies. The name search and the bounds recurse through the children, while the
 * layer, shader and collider methods loop over a list of components gathered from the subtree.
 * Each way of instantiating a template ends in one local function that returns null if the
 * template is not found.
 */
#include "baselib/helpers/scene_helper.h"

#include "engine/physics/body.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/rig/rig_renderer.h"

namespace baselib {
namespace {

constexpr Layer UNKNOWN_LAYER{31};

Ref<Object> Instantiate(std::string_view name, const Placement& placement) {
  const Template<> source = Template<>::Find(name);
  return source ? source.Instantiate(placement) : nullptr;
}

// In the object's own space, so the caller must still apply the world matrix. A mesh takes
// precedence over a rig.
Bounds OwnBounds(const Object& go) {
  if (const Ref<Mesh> mesh = go.GetComponent<Mesh>()) return mesh->LocalBounds();
  if (const Ref<RigRenderer> rig = go.GetComponent<RigRenderer>()) return rig->LocalBounds();
  return {};
}

}  // namespace

Ref<Object> SceneHelper::FindSceneObjectByName(Ref<Object> parent, std::string_view name) {
  if (!parent) return nullptr;
  const auto found = std::ranges::find(parent->Children(), name, &Object::name);
  return found == parent->Children().end() ? nullptr : *found;
}

Ref<Object> SceneHelper::FindSceneObjectByNameInAllChildren(Ref<Object> parent, std::string_view name) {
  if (!parent) return nullptr;
  if (const Ref<Object> direct = FindSceneObjectByName(parent, name)) return direct;
  // Reached only when no direct child matches. If the first child has a descendant "X" and the
  // second child is itself "X", the second child is returned.
  for (Object* child : parent->Children()) {
    if (const Ref<Object> found = FindSceneObjectByNameInAllChildren(child, name)) return found;
  }
  return nullptr;
}

Ref<Object> SceneHelper::InstantiateTemplate(std::string_view templateFullpath, Ref<Object> parent) {
  return Instantiate(templateFullpath, {parent});
}

Ref<Object> SceneHelper::InstantiateTemplate(std::string_view templateFullpath, Vec3 pos, Quat rotation,
                                             Ref<Object> parent) {
  return Instantiate(templateFullpath, {parent, pos, rotation});
}

Ref<Object> SceneHelper::InstantiateDump(std::string_view templateFullPath, Ref<Object> parent) {
  return InstantiateTemplate(templateFullPath, parent);
}

Object& SceneHelper::AddChild(Object& parent, Object& child, bool layerFollowParent) {
  if (layerFollowParent) child.SetLayer(parent.GetLayer());
  child.SetParent(parent, Keep::Local);
  // The child keeps its old local transform through the change of parent, so these three steps
  // must follow it to bring the child onto the parent.
  child.SetLocalScale(1);
  child.SetLocalRotation({});
  child.SetLocalPosition(Vec3(0));
  return child;
}

Bounds SceneHelper::CalcGamaObjectBoundsInWorld(const Object& go) {
  if (!go.IsActive()) return {};
  Bounds bounds = OwnBounds(go).Transformed(go.WorldMatrix());
  for (const Object* child : go.Children()) {
    // The check is needed although the call tests it too: an inactive child returns default
    // bounds, and including those would stretch the box. What the call returns is already in world
    // space and needs no further transform.
    if (child->IsActive()) bounds.Include(CalcGamaObjectBoundsInWorld(*child));
  }
  return bounds;
}

LayerMask SceneHelper::CalcLayer(const std::vector<std::string>& layers) {
  LayerMask mask{0};
  // Layer 3 and an unknown name give 0x80000008. The unsigned 1 keeps the shift by 31 well
  // defined. Repeated names set the same bit, and an empty list gives an empty mask.
  for (const std::string& name : layers) mask.bits |= 1u << Layer::Find(name).value_or(UNKNOWN_LAYER).index;
  return mask;
}

void SceneHelper::SetAllRenderersLayer(Object& go, std::string_view layerName) {
  const Layer layer = Layer::Named(layerName);
  for (const Ref<Renderer>& renderer : go.GetComponentsInChildren<Renderer>()) renderer->Owner().SetLayer(layer);
}

void SceneHelper::SetShader(Object& go, std::string_view shader) {
  // Made once, just to obtain the shader; the loop assigns that alone and leaves the rest of each
  // renderer's material as it is.
  const Material model = Material::WithShader(shader);
  for (const Ref<Renderer>& renderer : go.GetComponentsInChildren<Renderer>(Search::All)) {
    renderer->OwnMaterial()->shader = model->shader;
  }
}

MeshCollider& SceneHelper::CombineMeshCollidersToTarget(Object& target, bool destroyRigidbody) {
  // Takes vertices from world space into the target's, where the combined collider will sit. With
  // the target at x = 10 and a child at x = 12, both unrotated and unscaled, the child's mesh is
  // shifted by 2. The target's matrix must be invertible, so no axis may be scaled to zero.
  const Mat4 worldToTarget = glm::inverse(target.WorldMatrix());
  CollisionMesh combined;
  for (const Ref<MeshCollider>& collider : target.GetComponentsInChildren<MeshCollider>()) {
    // The mesh must be copied before its collider is destroyed.
    combined.Append(collider->GetMesh(), worldToTarget * collider->Owner().WorldMatrix());
    collider->Destroy();
    if (const Ref<Body> body = collider->GetComponent<Body>(); body && destroyRigidbody) body->Destroy();
  }
  // Added after the loop, so it is not among the colliders being destroyed. With none found, the
  // target still gets one, with an empty mesh.
  MeshCollider& result = target.AddComponent<MeshCollider>();
  result.SetMesh(std::move(combined));
  return result;
}

}  // namespace baselib
