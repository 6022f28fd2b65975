#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

/// Tells one handler from another, so that it can be removed. Event::Add returns it.
struct Subscription {
  const void* receiver = nullptr;
  std::array<std::uintptr_t, 2> function{};

  bool operator==(const Subscription&) const = default;
};

/// What events of every signature share: the handlers, their owners and their order.
class EventBase {
 public:
  /// What a scene bound to the event: an operation to call on the handler's owner.
  using Operation = std::function<void(Entity&)>;

  /// Removes the handler that Add returned this for.
  void Remove(const Subscription& subscription);
  /// Removes every handler of this owner.
  void RemoveAll(const Entity* owner);
  void Clear() { m_handlers.clear(); }
  /// Whether raising the event would call nobody.
  bool IsEmpty() const;

  /// For the scene loader, which binds operations by name and points a copied object's bindings at the copy.
  void AddOperation(Ref<Entity> target, Operation operation);
  void CopyOperations(const EventBase& from, const std::function<Ref<Entity>(Ref<Entity>)>& retarget);

 protected:
  struct Handler {
    Subscription subscription;
    Ref<Entity> owner;
    /// A std::function of the event's signature, or an Operation.
    std::shared_ptr<const void> function;
    bool isOperation = false;

    bool IsOrphaned() const { return owner.Id() != EntityId{} && !owner; }
  };

  template <class Function>
  static Subscription Identify(const void* receiver, Function function) {
    Subscription subscription{receiver};
    std::memcpy(subscription.function.data(), &function, sizeof function);
    return subscription;
  }
  static Subscription NewSubscription();

  Subscription Append(Handler handler);
  void RaiseWith(const std::function<void(const void* function)>& call) const;

  std::vector<Handler> m_handlers;
};

/// A signal with any number of handlers, called in the order they were added; the same one may be added twice.
/// Raising calls those present at that moment, whatever they add, remove or destroy, but skips a handler whose owner
/// has been destroyed. A handler that throws is logged and the rest still run. Events can be copied and assigned.
///
///     bell->OnRung.Add(this, &Door::Open);          bell->OnRung.Remove(this, &Door::Open);
///     bell->OnRung.Add(this, [this] { Open(); });   // ends with this
///     bell->OnRung.Add([] { ... });                 // no owner: never ends
template <class... Args>
class Event : public EventBase {
 public:
  using Function = std::function<void(Args...)>;

  /// A receiver that is no Entity must remove its handler before it ends.
  template <class Receiver, class Method>
    requires std::is_member_function_pointer_v<Method>
  Subscription Add(Receiver* receiver, Method method) {
    return Store(Identify(AddressOf(receiver), method), OwnerOf(receiver),
                 [receiver, method](Args... args) { (receiver->*method)(std::forward<Args>(args)...); });
  }
  /// An empty function is not added.
  Subscription Add(Entity* owner, Function function) { return Store(NewSubscription(), owner, std::move(function)); }
  Subscription Add(Function function) { return Add(nullptr, std::move(function)); }
  Subscription Add(void (&function)(Args...)) { return Store(Identify(nullptr, &function), nullptr, function); }

  /// Each removes one handler: the last such that was added.
  using EventBase::Remove;
  template <class Receiver, class Method>
  void Remove(Receiver* receiver, Method method) {
    Remove(Identify(AddressOf(receiver), method));
  }
  void Remove(void (&function)(Args...)) { Remove(Identify(nullptr, &function)); }

  void Raise(Args... args) const {
    if (m_handlers.empty()) return;
    RaiseWith([&](const void* function) { (*static_cast<const Function*>(function))(args...); });
  }

 private:
  template <class Receiver>
  static Entity* OwnerOf(Receiver* receiver) {
    if constexpr (std::is_base_of_v<Entity, Receiver>) return receiver;
    return nullptr;
  }
  template <class Receiver>
  static const void* AddressOf(Receiver* receiver) {
    const void* owner = OwnerOf(receiver);
    return owner ? owner : receiver;
  }

  Subscription Store(Subscription subscription, Entity* owner, Function function) {
    if (!function) return {};
    return Append({subscription, owner, std::make_shared<const Function>(std::move(function))});
  }
};

/// One function to call later; it may be empty.
using Callback = std::function<void()>;

/// A method or lambda as a callback that does nothing once its owner is destroyed. Pass this wherever the callee keeps
/// the callback: `ship->Sail(Bind(this, &Dock::Arrived))`.
template <std::derived_from<Entity> Owner, class Function>
auto Bind(Owner* owner, Function function) {
  return [ref = Ref<Owner>(owner), function = std::move(function)](auto&&... args) {
    if (!ref) return;
    if constexpr (std::is_member_function_pointer_v<Function>) {
      std::invoke(function, *ref, std::forward<decltype(args)>(args)...);
    } else {
      function(std::forward<decltype(args)>(args)...);
    }
  };
}

}  // namespace engine
