/*
 * Implements the tree of objects: lookup by name or path, copying, reparenting, placement and the
 * components on each object. Creation, destruction and switching are passed to Lifecycle, which
 * calls the hooks. An object sits in the list that Siblings() picks, its parent's children or its
 * scene's roots, so it must leave that list before m_parent or m_scene changes. Setters of the
 * placement mark the world matrix stale through Moved, and it is computed again when next read.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

using Copies = std::vector<std::pair<const Component*, Component*>>;

// Matches whole names from the end. For "Strip/HomeButton", the object HomeButton leaves "Strip/",
// and its parent must then match "Strip". The path "MyHomeButton" leaves "My" without a slash and
// fails.
bool PathEndsWith(const Object& object, std::string_view path) {
  if (!path.ends_with(object.name)) return false;
  path.remove_suffix(object.name.size());
  if (path.empty()) return true;
  return path.ends_with('/') && object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, path.size() - 1));
}

void CollectActive(Object& object, const std::function<bool(const Object&)>& isWanted,
                   std::vector<Ref<Object>>& found) {
  // Nothing beneath an inactive object is active, so the whole branch can be skipped.
  if (!object.IsActive()) return;
  if (isWanted(object)) found.emplace_back(object);
  for (Object* child : object.Children()) CollectActive(*child, isWanted, found);
}

std::vector<Ref<Object>> FindActive(const std::function<bool(const Object&)>& isWanted) {
  std::vector<Ref<Object>> found;
  for (const Ref<Object>& root : Scenes::AllRoots()) CollectActive(*root, isWanted, found);
  return found;
}

// Works per axis: (6, 4, 2) by (2, 0, 1) gives (3, 0, 2). The zero keeps infinities and NaN out of
// placements beneath a flattened object.
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
  return value;
}

/// Copies the objects and the kinds of their components, and notes which copy stands for which original.
Object& CopyTree(const Object& original, Object* parent, std::map<EntityId, Ref<Entity>>& copies, Copies& components) {
  // Taken before the copy is made, because Clone may put the copy beneath the original itself,
  // whose live list would then contain it.
  const std::vector<Object*> children = original.Children();
  Object& copy = Lifecycle::NewObject(original.name, parent, Scenes::Active());
  copies[original.Id()] = copy;
  copy.tag = original.tag;
  // No component is attached yet, so LayerChanged reaches none.
  copy.SetLayer(original.GetLayer());
  copy.SetActive(original.IsActiveSelf());
  copy.SetLocalPosition(original.LocalPosition());
  // The angles are copied rather than the quaternion, so that a value such as 720 survives.
  copy.SetLocalEuler(original.LocalEuler());
  copy.SetLocalScale(original.LocalScale());
  for (const Component* component : original.Components()) {
    Component& twin = Lifecycle::Attach(copy, component->GetType());
    twin.SetEnabled(component->IsEnabled());
    copies[component->Id()] = twin;
    // Fields are filled in later by Clone, once each original has its copy, since a field may
    // point to an object further on in the tree.
    components.emplace_back(component, &twin);
  }
  for (const Object* child : children) CopyTree(*child, &copy, copies, components);
  return copy;
}

/// Returns whether any component declares the action.
bool CallActions(Object& object, std::string_view name, const std::function<void(const Action&, void* record)>& call) {
  bool wasHandled = false;
  for (const Ref<Component>& component : object.GetComponents<Component>()) {
    // Checked for each component, because an earlier action may have destroyed this one or
    // switched the object off.
    const Action* found = component && object.IsActive() ? component->GetType().fields().FindAction(name) : nullptr;
    if (!found) continue;
    wasHandled = true;
    // The cast to void* gives the address of the complete object, whatever base the reference has.
    RunGuarded(name, [&] { call(*found, dynamic_cast<void*>(component.Get())); });
  }
  return wasHandled;
}

Routine DestroyAfterWait(Ref<Object> object, float seconds) {
  co_await Seconds(seconds);
  // The reference reads as none if the object was destroyed during the wait.
  if (object) object->Destroy();
}

}  // namespace

Object::~Object() = default;

Object& Object::Create(std::string name, Ref<Object> parent) {
  Object& object = Lifecycle::NewObject(std::move(name), parent.Get(), Scenes::Active());
  Lifecycle::Release(std::array{&object});
  return object;
}

Ref<Object> Object::Find(std::string_view nameOrPath) {
  const std::vector<Ref<Object>> found = FindAll(nameOrPath);
  // Gathers the full list of matches first, so it costs as much as FindAll.
  return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Object>> Object::FindAll(std::string_view nameOrPath) {
  return FindActive([nameOrPath](const Object& object) { return PathEndsWith(object, nameOrPath); });
}

std::vector<Ref<Object>> Object::FindTagged(std::string_view tag) {
  return FindActive([tag](const Object& object) { return object.tag == tag; });
}

void Object::Destroy() { Lifecycle::DestroyLater(*this); }

void Object::DestroyAfter(float seconds) { Routine::StartDetached(DestroyAfterWait(this, seconds)); }

void Object::DestroyNow() { Lifecycle::TearDown(std::array{this}); }

void Object::KeepAcrossLoads() {
  if (m_isBeingTornDown) return;
  // Must come first: m_scene is set on roots only, and the lines below move the object from one
  // list of roots to another.
  SetParent(nullptr);
  if (m_scene == &Scenes::Kept()) return;
  std::erase(Siblings(), this);
  m_scene = &Scenes::Kept();
  Siblings().push_back(this);
}

Object& Object::Clone(Ref<Object> parent) const {
  // The object itself is allowed as parent. With one further down, the copying would reach the new
  // copy among that parent's children and go on without end.
  if (parent && parent.Get() != this && parent->IsWithin(*this)) {
    throw std::logic_error("Cannot copy " + Path() + " into one of its own children");
  }
  std::map<EntityId, Ref<Entity>> copies;
  Copies components;
  Object& copy = CopyTree(*this, parent.Get(), copies, components);
  // A reference into the copied tree is turned to the matching copy; one that leads outside keeps
  // its target.
  const Retarget retarget = [&](Ref<Entity> target) {
    return copies.contains(target.Id()) ? copies[target.Id()] : target;
  };
  for (const auto& [original, twin] : components) {
    twin->GetType().fields().Copy(dynamic_cast<void*>(twin), dynamic_cast<const void*>(original), retarget);
  }
  std::vector<Ref<Component>> loaded = Lifecycle::ComponentsBeneath(std::array{&copy});
  Lifecycle::SortByOrder(loaded);
  // Runs when the fields of all the copies are filled in, and before Release, so Loaded comes
  // ahead of Created.
  for (const Ref<Component>& component : loaded) component->Loaded();
  Lifecycle::Release(std::array{&copy});
  return copy;
}

void Object::SetLayer(Layer layer) {
  // Concerns this object alone; its children keep their own layers.
  if (std::exchange(m_layer, layer) != layer) Lifecycle::Notify(*this, &Component::LayerChanged);
}

Ref<Scene> Object::GetScene() const {
  if (m_parent) return m_parent->GetScene();
  return m_scene == &Scenes::Kept() ? nullptr : m_scene;
}

std::string Object::Path() const { return m_parent ? m_parent->Path() + "/" + name : name; }

void Object::SetActive(bool isActive) {
  if (m_isBeingTornDown || std::exchange(m_isActiveSelf, isActive) == isActive) return;
  Lifecycle::Refresh(std::array{this});
}

Object& Object::Root() { return m_parent ? m_parent->Root() : *this; }

void Object::SetParent(Ref<Object> parent, Keep keep) {
  if (parent.Get() == m_parent || m_isBeingTornDown) return;
  if (parent && parent->IsWithin(*this)) throw std::logic_error("Cannot put " + Path() + " beneath itself");

  // The world placement has to be read while the old parent is still in place.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  Object* const oldParent = m_parent;
  // Taken from the root, since m_scene is null on an object that has a parent.
  Scene* const scene = Root().m_scene;
  std::erase(Siblings(), this);
  m_parent = parent.Get();
  m_scene = m_parent ? nullptr : scene;
  Siblings().push_back(this);
  // With Keep::Local no setter runs below, so this is what makes the matrix follow the new parent.
  Moved();
  if (keep == Keep::World) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 6 beneath a parent of scale 2 becomes a local 3. Along an axis where the
    // parent has scale 0 it becomes 0.
    SetLocalScale(Basis() ? DivideOrZero(scale, Basis()->WorldScale()) : scale);
  }

  // The hooks wait until links and placement are final.
  Lifecycle::Notify(*this, &Component::ParentChanged);
  if (oldParent) Lifecycle::Notify(*oldParent, &Component::ChildrenChanged);
  if (m_parent) Lifecycle::Notify(*m_parent, &Component::ChildrenChanged);
  // The new parent may be inactive or doomed, so the flags of the whole subtree are worked out
  // again.
  Lifecycle::Refresh(std::array{this});
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  return *m_children[index];
}

Ref<Object> Object::FindChild(std::string_view path) {
  if (path.empty()) return this;
  const std::string_view step = path.substr(0, path.find('/'));
  // "Body/Head" has the step "Body" and the rest "Head". For a last step such as "Head" the start
  // is held at 4, the length, since substr throws beyond it.
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  if (step == ".") return FindChild(rest);
  if (step == ".." && m_parent) return m_parent->FindChild(rest);
  // Above a root are the other roots of its scene.
  if (step == "..") return m_scene->Find(rest);
  // Follows only the first child of that name; when the rest of the path fails there, a sibling of
  // the same name is not tried.
  const auto child = std::find_if(m_children.begin(), m_children.end(), [step](Object* c) { return c->name == step; });
  return child == m_children.end() ? nullptr : (*child)->FindChild(rest);
}

// The result depends on m_parent and m_scene, so code that changes either must call this once
// before to leave the old list and once after to join the new one.
std::vector<Object*>& Object::Siblings() const { return m_parent ? m_parent->m_children : m_scene->m_roots; }

int Object::SiblingIndex() const {
  return static_cast<int>(std::find(Siblings().begin(), Siblings().end(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
  if (m_isBeingTornDown) return;
  std::vector<Object*>& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts without the object itself: moving A to 1 in A, B, C gives B, A, C, and 9 is
  // held at 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
  if (m_parent) Lifecycle::Notify(*m_parent, &Component::ChildrenChanged);
}

void Object::SetLocalPosition(Vec3 position) {
  if (std::exchange(m_localPosition, position) != position) Moved();
}

void Object::SetLocalRotation(Quat rotation) {
  if (rotation == m_localRotation) return;
  rotation = glm::normalize(rotation);
  // A rotation that differed only in length equals the old one after normalizing; returning here
  // leaves the angles as they were set.
  if (std::exchange(m_localRotation, rotation) == rotation) return;
  m_localEuler = ToEuler(m_localRotation);
  Moved();
}

void Object::SetLocalEuler(Vec3 degrees) {
  // The angles are stored as given, so 370 stays 370, and the quaternion is derived from them.
  if (std::exchange(m_localEuler, degrees) == degrees) return;
  m_localRotation = FromEuler(degrees);
  Moved();
}

void Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(m_localScale, scale) != scale) Moved();
}

Quat Object::Rotation() const { return Basis() ? Basis()->Rotation() * m_localRotation : m_localRotation; }

Vec3 Object::WorldScale() const { return Basis() ? Basis()->WorldScale() * m_localScale : m_localScale; }

void Object::SetPosition(Vec3 position) { SetLocalPosition(Basis() ? Basis()->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
  // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation off the
  // wanted one.
  SetLocalRotation(Basis() ? glm::conjugate(Basis()->Rotation()) * rotation : rotation);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = Basis() ? Basis()->ToLocal(worldPoint) : worldPoint;
  // Undoes the placement in reverse order: offset, rotation, then scale. At position 1 with scale
  // 2 and no rotation, the point 5 in the parent's space becomes (5 - 1) / 2 = 2.
  return DivideOrZero(glm::conjugate(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

void Object::SetIgnoresParent(bool ignoresParent) {
  if (std::exchange(m_ignoresParent, ignoresParent) != ignoresParent) Moved();
}

void Object::Moved() {
  // A stale object's descendants are all stale already.
  if (std::exchange(m_isMatrixStale, true)) return;
  // Because of the return above, PlacementChanged comes once and then not again until the matrix
  // has been read.
  for (Component* component : m_components) component->PlacementChanged();
  for (Object* child : m_children) {
    if (!child->m_ignoresParent) child->Moved();
  }
}

void Object::RefreshMatrix() const {
  Mat4 local = glm::mat4_cast(m_localRotation);
  // Scaling the columns of the rotation applies the scale before the rotation.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= m_localScale[axis];
  local[3] = Vec4(m_localPosition, 1);
  // Reading the parent's matrix refreshes it first, up through the ancestors, so an object with a
  // fresh matrix has no stale ancestor that it depends on.
  m_worldMatrix = Basis() ? Basis()->WorldMatrix() * local : local;
  m_isMatrixStale = false;
}

Component& Object::AddComponent(const ComponentType& type) {
  // A buried object has already handed over its components, so nothing would tear down one that
  // was added now.
  if (!IsAlive()) ThrowDeadReference(typeid(Object*));
  // The companion is attached first and so stands earlier in the list; it may bring its own
  // companion in the same way.
  if (type.companion && !HasComponent(*type.companion)) AddComponent(*type.companion);
  Component& component = Lifecycle::Attach(*this, type);
  // Comes before Refresh, which may call Created and Enabled at once.
  component.Loaded();
  Lifecycle::Refresh(component);
  return component;
}

bool Object::HasComponent(const ComponentType& type) const {
  // Compares the exact type, so a component of a subclass does not count.
  return std::ranges::any_of(m_components, [&](const Component* component) { return &component->GetType() == &type; });
}

bool Object::SendMessage(std::string_view action, const Node& argument) {
  return CallActions(*this, action, [&](const Action& found, void* record) {
    LoadContext context;
    // The argument is prepared separately for each component, inside the guard of CallActions,
    // because the actions may take different types.
    found.prepare(argument, context)(record);
  });
}

bool Object::SendValue(std::string_view action, const std::any& value) {
  return CallActions(*this, action, [&](const Action& found, void* record) { found.deliver(record, value); });
}

}  // namespace engine
