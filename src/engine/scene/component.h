#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_fields.h"
#include "engine/scene/template.h"

namespace engine {

/// A piece of looks or behaviour on an object. A subclass overrides the hooks it needs (privately, if it likes),
/// declares what scenes may set in a `static void Describe(Fields<T>&)`, and is listed in its module's Install. Its
/// constructor must not use the object, which it does not have yet.
///
/// When a scene loads, a template is placed or a subtree is activated, first every Created runs, then every Enabled;
/// the Started hooks follow before the next phase of the frame. Within each of these, and within each frame hook, a
/// lower ORDER goes first, and equal ones go in the order of the tree.
class Component : public Entity {
 public:
  /// Subclasses may hide this with their own.
  static constexpr int ORDER = 0;
  /// Subclasses may name a component here that is added with them wherever it is missing.
  using Companion = void;
  /// For the engine's components, so that they are ready when the game's hooks use them.
  static constexpr int ENGINE_ORDER = -1000;

  /// Once, when all fields and references have been set and before any Created, on inactive objects too. The place to
  /// check fields against each other: what it throws while a file loads is reported with that file and line.
  virtual void Loaded() {}
  /// Once, when its object is first active, even if the component is disabled.
  virtual void Created() {}
  /// Whenever it becomes enabled on an active object.
  virtual void Enabled() {}
  /// Once, before its first frame hook.
  virtual void Started() {}
  /// Every frame while enabled and active: before physics; after pointer events; after tweens, routines and animation.
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  /// Ends each Enabled, also on the way to destruction.
  virtual void Disabled() {}
  /// Once, if Created ran. References to it and to what is destroyed with it still hold.
  virtual void Destroyed() {}

  /// On active objects only. Closing the game pauses it first.
  virtual void ApplicationPaused(bool /*isPaused*/) {}
  virtual void ApplicationFocused(bool /*isFocused*/) {}
  virtual void ApplicationClosing() {}

  /// Its object got another parent or layer, or gained, lost or reordered children.
  virtual void ParentChanged() {}
  virtual void LayerChanged() {}
  virtual void ChildrenChanged() {}
  /// Its object moved, turned or was scaled, itself or with an ancestor; not told again until someone has read the
  /// object's WorldMatrix or Position. For engine components that mirror it: only set a flag here.
  virtual void PlacementChanged() {}

  /// The object that it is on.
  Object& Owner() const { return *m_owner; }
  const ComponentType& GetType() const { return *m_type; }

  /// Its own switch, which scenes set with `enabled: false`.
  bool IsEnabled() const { return m_isEnabled; }
  void SetEnabled(bool isEnabled);
  /// Between its Enabled and its Disabled.
  bool IsActiveAndEnabled() const { return m_isLive; }

  /// Removes this component alone, at the end of the frame or at once. To destroy its object, ask Owner().
  void Destroy();
  void DestroyNow();
  bool IsBeingDestroyed() const { return m_isDoomed || m_owner->IsBeingDestroyed(); }

  /// Runs the routine up to its first wait and returns it. On an inactive object it logs an error and does not start.
  /// Disabling the component does not end its routines.
  Routine StartRoutine(Routine routine);
  void StopAllRoutines();

  template <class T>
  Ref<T> GetComponent() const {
    return m_owner->GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    return m_owner->GetComponentInChildren<T>(search);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    return m_owner->GetComponentsInChildren<T>(search);
  }
  template <class T>
  Ref<T> GetComponentInParents(Search search = Search::ActiveOnly) const {
    return m_owner->GetComponentInParents<T>(search);
  }

  /// Whether it is of this very class and no subclass.
  template <class T>
  bool IsExactly() const {
    return typeid(*this) == typeid(T);
  }

 private:
  friend class Lifecycle;

  Object* m_owner = nullptr;
  const ComponentType* m_type = nullptr;
  std::vector<Routine> m_routines;
  /// Counts its enablings, so that the frame lists can tell an entry of an earlier one.
  std::uint32_t m_enabling = 0;
  bool m_isEnabled = true;
  bool m_isLive = false;
  bool m_wasCreated = false;
  bool m_wasStarted = false;
  bool m_isDoomed = false;
  bool m_isBeingTornDown = false;
};

template <class T>
Ref<T> Object::GetComponent() const {
  for (Component* component : m_components) {
    if (T* match = dynamic_cast<T*>(component)) return {match, component->Id()};
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> Object::GetComponents() const {
  std::vector<Ref<T>> found;
  CollectComponents(found);
  return found;
}

template <class T>
T& Object::GetOrAddComponent() {
  const Ref<T> present = GetComponent<T>();
  return present ? *present : AddComponent<T>();
}

template <class T>
Ref<T> Object::GetComponentInChildren(Search search) const {
  if (const Ref<T> own = GetComponent<T>()) return own;
  for (const Object* child : m_children) {
    if (!Admits(search, *child)) continue;
    if (const Ref<T> found = child->GetComponentInChildren<T>(search)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> Object::GetComponentsInChildren(Search search) const {
  std::vector<Ref<T>> found;
  CollectInChildren(found, search);
  return found;
}

template <class T>
Ref<T> Object::GetComponentInParents(Search search) const {
  for (const Object* object = this; object; object = object->m_parent) {
    if (object != this && !Admits(search, *object)) continue;
    if (const Ref<T> found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
void Object::CollectComponents(std::vector<Ref<T>>& found) const {
  for (Component* component : m_components) {
    if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match, component->Id());
  }
}

template <class T>
void Object::CollectInChildren(std::vector<Ref<T>>& found, Search search) const {
  CollectComponents(found);
  for (const Object* child : m_children) {
    if (Admits(search, *child)) child->CollectInChildren(found, search);
  }
}

}  // namespace engine
