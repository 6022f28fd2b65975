#pragma once

#include "engine/assets/fields.h"
#include "engine/base/event.h"
#include "engine/scene/object.h"

/// The field types that only scenes and templates can hold. Their targets' classes must be complete where Describe is
/// defined, so a Describe with references goes into the .cpp file.
namespace engine {
namespace detail {

using EntityTest = bool (*)(Entity&);

template <class T>
bool IsA(Entity& entity) {
  return dynamic_cast<T*>(&entity) != nullptr;
}

/// The object at the node's path, or else its first component, that passes the test; none for a null node.
Ref<Entity> ResolveReference(const Node& path, LoadContext& context, EntityTest isWanted, const std::type_info& wanted);
Type MakeEventType();

}  // namespace detail

/// A reference is a path from the object that it is written on: "." for itself, "Body/Head", "../Door", or "/Ship/Deck"
/// from the top of the file (in a template, "/" is its root). "Door@Lock" picks among several components that would do.
template <class T>
struct TypeMaker<Ref<T>> {
  static Type Make() {
    return {.name = "reference",
            .load =
                [](void* value, const Node& node, LoadContext& context) {
                  *static_cast<Ref<T>*>(value) =
                      detail::ResolveReference(node, context, detail::IsA<T>, typeid(T)).template As<T>();
                },
            .copy =
                [](void* to, const void* from, const Retarget& retarget) {
                  const auto& original = *static_cast<const Ref<T>*>(from);
                  const Ref<Entity> target = original.template As<Entity>();
                  *static_cast<Ref<T>*>(to) = retarget(target).template As<T>();
                }};
  }
};

/// An event is bound to one call or a list of them: `{target: ../Menu, call: MenuController.LoadScene, with: Home}`.
/// The target defaults to "."; `with` is the action's argument. Every component also has the action SetEnabled, and
/// `call: SetActive` switches the target itself.
template <class... Args>
struct TypeMaker<Event<Args...>> {
  static Type Make() { return detail::MakeEventType(); }
};

}  // namespace engine
