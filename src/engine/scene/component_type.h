#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/assets/fields.h"

namespace engine {

class Component;

/// What the engine knows of one class of component.
struct ComponentType {
  const std::type_info* id;
  TypeGetter fields;
  std::unique_ptr<Component> (*make)();
  const ComponentType* companion;
  int order;
  bool hasFixedUpdate, hasUpdate, hasLateUpdate;

  const std::string& Name() const { return fields().name; }

  /// The registered type that scenes call by this name, or null.
  static const ComponentType* Find(std::string_view name);
  /// Throws when the name is taken by another type.
  static void Register(const ComponentType& type, std::string name);
};

template <class T>
const ComponentType& ComponentTypeOf();

namespace detail {

/// A hook that T leaves alone is still a member of Component, and is then never called.
using InheritedHook = void (Component::*)();
template <class T>
concept InheritsFixedUpdate = std::is_same_v<decltype(&T::FixedUpdate), InheritedHook>;
template <class T>
concept InheritsUpdate = std::is_same_v<decltype(&T::Update), InheritedHook>;
template <class T>
concept InheritsLateUpdate = std::is_same_v<decltype(&T::LateUpdate), InheritedHook>;

template <class T>
const ComponentType* CompanionOf() {
  if constexpr (std::is_void_v<typename T::Companion>) {
    return nullptr;
  } else {
    return &ComponentTypeOf<typename T::Companion>();
  }
}

}  // namespace detail

template <class T>
const ComponentType& ComponentTypeOf() {
  static const ComponentType type{
      .id = &typeid(T),
      .fields = &TypeOf<T>,
      .make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
      .companion = detail::CompanionOf<T>(),
      .order = T::ORDER,
      .hasFixedUpdate = !detail::InheritsFixedUpdate<T>,
      .hasUpdate = !detail::InheritsUpdate<T>,
      .hasLateUpdate = !detail::InheritsLateUpdate<T>,
  };
  return type;
}

/// Lets scenes name these components by their class names. Each module's Install lists its own.
template <class... T>
void RegisterComponents() {
  (ComponentType::Register(ComponentTypeOf<T>(), TypeName<T>()), ...);
}

/// For a class whose name another namespace has taken.
template <class T>
void RegisterComponentAs(std::string name) {
  ComponentType::Register(ComponentTypeOf<T>(), std::move(name));
}

}  // namespace engine
