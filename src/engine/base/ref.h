#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>

namespace engine {

/// Names one entity for the whole run; no other ever gets the same.
struct EntityId {
  /// Counts up from 1 in order of creation.
  std::uint32_t serial = 0;
  std::uint32_t slot = 0;

  bool IsAlive() const { return serial != 0 && serialsBySlot[slot] == serial; }
  auto operator<=>(const EntityId&) const = default;

 private:
  friend class Entity;
  static inline const std::uint32_t* serialsBySlot = nullptr;
};

/// Anything that a Ref can point to and that can own an event handler: objects, components, scenes. Main thread only.
class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  EntityId Id() const { return m_id; }
  bool IsAlive() const { return m_id.IsAlive(); }

 protected:
  /// Makes every reference read as none, ahead of the memory being freed.
  void Expire();

 private:
  EntityId m_id;
};

[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType);

/// A weak reference. It tests false once its target is destroyed (an inactive target is alive), and using it then
/// throws. It is as cheap to copy as a pair of pointers, serves as a map key, and T may be only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<Entity> U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : m_target(target), m_id(target ? target->Id() : EntityId{}) {}
  template <std::derived_from<Entity> U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : m_target(other.Get()), m_id(other.Id()) {}
  /// For an interface that an entity implements.
  Ref(T* target, EntityId id) : m_target(target), m_id(target ? id : EntityId{}) {}

  explicit operator bool() const { return m_id.IsAlive(); }
  /// The target, or null.
  T* Get() const { return m_id.IsAlive() ? m_target : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!m_id.IsAlive()) ThrowDeadReference(typeid(T*));
    return *m_target;
  }

  /// The target as another type, or none when it is not one.
  template <class U>
  Ref<U> As() const {
    return {dynamic_cast<U*>(Get()), m_id};
  }

  EntityId Id() const { return m_id; }

  /// A reference keeps its identity after its target's death, so that it can still be found in a list and removed.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return m_id == other.Id();
  }
  bool operator==(const Entity* other) const { return other ? m_id == other->Id() : !*this; }
  bool operator<(const Ref& other) const { return m_id < other.m_id; }

 private:
  T* m_target = nullptr;
  EntityId m_id;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Entity> T>
Ref(T&) -> Ref<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& ref) const { return ref.Id().serial; }
};
