#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"

namespace engine {

class Component;
class Scene;

/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, All };

/// What stays as it is when an object gets a new parent.
enum class Keep { World, Local };

/// A thing in a scene: a name, a place in the tree, a position, rotation and scale, and the components that give it
/// looks and behaviour.
class Object final : public Entity {
 public:
  /// An empty, active object: a root of the active scene, or the last child of a parent.
  static Object& Create(std::string name, Ref<Object> parent = nullptr);
  /// The first active object of this name, or whose path ends like this: "Strip/HomeButton".
  static Ref<Object> Find(std::string_view nameOrPath);
  static std::vector<Ref<Object>> FindAll(std::string_view nameOrPath);
  /// The active objects with this tag.
  static std::vector<Ref<Object>> FindTagged(std::string_view tag);

  ~Object() override;

  /// Destroys it and its children at the end of this frame. Until then references hold, but its components get no
  /// further enabling, start or frame call.
  void Destroy();
  void DestroyAfter(float seconds);
  /// References read as none when this returns. Code that is running on the object may still finish.
  void DestroyNow();
  bool IsBeingDestroyed() const { return m_isDoomed; }
  /// Makes it a root that belongs to no scene, so that it outlives them.
  void KeepAcrossLoads();
  /// A copy of it and its children, with their components' declared fields as they are now and the same local
  /// placement.
  Object& Clone(Ref<Object> parent = nullptr) const;

  std::string name;
  std::string tag;

  Layer GetLayer() const { return m_layer; }
  void SetLayer(Layer layer);
  /// None for an object that is kept across loads.
  Ref<Scene> GetScene() const;
  /// "Root/Child/Name".
  std::string Path() const;

  /// Whether it and all its ancestors are switched on.
  bool IsActive() const { return m_isActive; }
  bool IsActiveSelf() const { return m_isActiveSelf; }
  void SetActive(bool isActive);

  Ref<Object> Parent() const { return m_parent; }
  Object& Root();
  /// With no parent it becomes a root of its present scene.
  void SetParent(Ref<Object> parent, Keep keep = Keep::World);
  /// Whether it is that object or lies beneath it.
  bool IsWithin(const Object& ancestor) const;
  /// The live list: copy it before a loop that adds, moves or immediately destroys children.
  const std::vector<Object*>& Children() const { return m_children; }
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  /// Throws when there is no such child.
  Object& Child(int index) const;
  /// By a path such as "Body/Head" or "../Door", inactive objects included.
  Ref<Object> FindChild(std::string_view path);
  int SiblingIndex() const;
  /// An index beyond the last means the last.
  void SetSiblingIndex(int index);

  Vec3 LocalPosition() const { return m_localPosition; }
  Quat LocalRotation() const { return m_localRotation; }
  /// The angles as they were last set, not wrapped; after a rotation was set any other way, each is in [0, 360).
  Vec3 LocalEuler() const { return m_localEuler; }
  Vec3 LocalScale() const { return m_localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees);
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// The product of its own and its ancestors' scales.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  /// Turns it about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(m_localRotation * FromEuler(degrees)); }
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
  Vec3 Right() const { return Rotation() * RIGHT; }
  Vec3 Up() const { return Rotation() * UP; }
  Vec3 Forward() const { return Rotation() * FORWARD; }

  /// Makes its local placement count as its place in the world, whatever its ancestors do.
  void SetIgnoresParent(bool ignoresParent);

  const Mat4& WorldMatrix() const {
    if (m_isMatrixStale) RefreshMatrix();
    return m_worldMatrix;
  }
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  /// Along an axis whose scale is 0 the answer is 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  /// Adds a component. On an active object its Created and Enabled hooks run inside this call.
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(ComponentTypeOf<T>()));
  }
  Component& AddComponent(const ComponentType& type);
  bool HasComponent(const ComponentType& type) const;
  /// In the order they were added.
  const std::vector<Component*>& Components() const { return m_components; }

  /// The searches take subclasses too, and T may be an interface. Those that leave this object include it, and go depth
  /// first in the order of the tree. They are defined in component.h, which is the header to include.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  template <class T>
  T& GetOrAddComponent();
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const;
  template <class T>
  Ref<T> GetComponentInParents(Search search = Search::ActiveOnly) const;

  /// Calls the action of this name on each of its components that declares one; nothing on an inactive object.
  /// Returns whether any did.
  bool SendMessage(std::string_view action, const Node& argument = {});
  bool SendMessage(std::string_view action, std::string argument) {
    return SendMessage(action, Node(std::move(argument)));
  }
  /// The same with a value made in code, for the actions that take exactly its type or nothing.
  bool SendValue(std::string_view action, const std::any& value);

 private:
  friend class Lifecycle;
  friend class Scenes;

  Object() = default;

  /// Whether a search that starts here looks at this child.
  static bool Admits(Search search, const Object& child) { return search == Search::All || child.m_isActive; }
  template <class T>
  void CollectComponents(std::vector<Ref<T>>& found) const;
  template <class T>
  void CollectInChildren(std::vector<Ref<T>>& found, Search search) const;

  std::vector<Object*>& Siblings() const;
  /// What its local placement is relative to.
  const Object* Basis() const { return m_ignoresParent ? nullptr : m_parent; }
  void Moved();
  void RefreshMatrix() const;

  Object* m_parent = nullptr;
  /// Set on roots only.
  Scene* m_scene = nullptr;
  std::vector<Object*> m_children;
  std::vector<Component*> m_components;
  Layer m_layer;

  Vec3 m_localPosition{0};
  Quat m_localRotation;
  Vec3 m_localEuler{0};
  Vec3 m_localScale{1};
  mutable Mat4 m_worldMatrix{1};
  mutable bool m_isMatrixStale = true;
  bool m_ignoresParent = false;

  bool m_isActiveSelf = true;
  bool m_isActive = false;
  bool m_isDoomedSelf = false;
  bool m_isDoomed = false;
  bool m_isBeingBuilt = false;
  bool m_isBeingTornDown = false;
};

}  // namespace engine
