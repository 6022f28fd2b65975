#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Scene;

/// Brings objects and components into and out of life, and calls their hooks in order. Private to the scene module.
class Lifecycle {
 public:
  using Hook = void (Component::*)();

  /// An object that stays lifeless, with all that is put beneath it, until Release. Its scene counts only without a
  /// parent.
  static Object& NewObject(std::string name, Object* parent, Scene& scene);
  /// Adds a component without calling any hook.
  static Component& Attach(Object& object, const ComponentType& type);
  static void Release(std::span<Object* const> objects);
  /// The components of these objects and of all beneath them, in the order of the tree.
  static std::vector<Ref<Component>> ComponentsBeneath(std::span<Object* const> objects);
  static void SortByOrder(std::vector<Ref<Component>>& components);

  /// Acts on a change of the switches, the parent or the fate of these objects.
  static void Refresh(std::span<Object* const> objects);
  /// Calls whichever of Created, Enabled and Disabled is due.
  static void Refresh(Component& component);

  static void DestroyLater(Object& object);
  static void DestroyLater(Component& component);
  static void TearDown(std::span<Object* const> objects);
  static void TearDown(Component& component);

  /// Calls a hook on each of the object's components.
  static void Notify(const Object& object, Hook hook);
  static void NotifyAllActive(const std::function<void(Component&)>& call);

  static void RunStarts();
  static void RunFixedUpdates();
  static void RunUpdates();
  static void RunLateUpdates();
  static void RunCleanup();

 private:
  class CallList;
  struct State;

  static State& TheState();
  static void Call(Component& component, Hook hook);
  static void UpdateFlags(Object& object, std::vector<Ref<Component>>& changed);
  static void CreateIfDue(Component& component);
  static void Disable(Component& component);
  static void MarkTornDown(Object& object, std::vector<Ref<Component>>& marked);
  static void Bury(Object& object);
  static void Bury(Component& component);
};

}  // namespace engine
