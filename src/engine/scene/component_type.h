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
  int order;
  bool hasFixedUpdate, hasUpdate, hasLateUpdate;

  const std::string& Name() const { return fields().name; }

  /// The registered type that scenes call by this name, or null.
  static const ComponentType* Find(std::string_view name);
  /// Throws when the name is taken by another type.
  static void Register(const ComponentType& type, std::string name);
};

template <class T>
const ComponentType& ComponentTypeOf() {
  // A hook that T leaves alone is still a member of Component, and is then never called.
  using Inherited = void (Component::*)();
  static const ComponentType type{
      .id = &typeid(T),
      .fields = &TypeOf<T>,
      .make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
      .order = T::ORDER,
      .hasFixedUpdate = !requires {requires std::is_same_v<decltype(&T::FixedUpdate), Inherited>;
}
, .hasUpdate = !requires { requires std::is_same_v<decltype(&T::Update), Inherited>; },
  .hasLateUpdate = !requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; },
};  // namespace engine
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
