/*
 * Keeps an event's handlers in the order they were added and calls them without knowing their
 * signature. Functions are stored behind untyped pointers: Event supplies the call that casts them
 * back, while operations bound by a scene are called here on their owner. Handlers whose owner is
 * gone are skipped when raising and swept out at the next Append.
 */
#include "engine/base/event.h"

#include <algorithm>
#include <atomic>

#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace engine {

void EventBase::Remove(const Subscription& subscription) {
  const auto last = std::find_if(m_handlers.rbegin(), m_handlers.rend(),
                                 [&](const Handler& handler) { return handler.subscription == subscription; });
  // The base of a reverse iterator lies one past its element, so it steps on once before
  // converting.
  if (last != m_handlers.rend()) m_handlers.erase(std::next(last).base());
}

void EventBase::RemoveAll(const Entity* owner) {
  std::erase_if(m_handlers, [owner](const Handler& handler) { return handler.owner == owner; });
}

bool EventBase::IsEmpty() const {
  return std::all_of(m_handlers.begin(), m_handlers.end(), std::mem_fn(&Handler::IsOrphaned));
}

void EventBase::AddOperation(Ref<Entity> target, Operation operation) {
  Append({NewSubscription(), target, std::make_shared<const Operation>(std::move(operation)), true});
}

void EventBase::CopyOperations(const EventBase& from, const std::function<Ref<Entity>(Ref<Entity>)>& retarget) {
  for (const Handler& handler : from.m_handlers) {
    if (handler.isOperation) Append({NewSubscription(), retarget(handler.owner), handler.function, true});
  }
}

Subscription EventBase::NewSubscription() {
  static std::atomic<std::uintptr_t> count = 0;
  // The counter's own address serves as receiver, so these never equal a subscription made from a
  // method or free function.
  return {&count, {++count, 0}};
}

Subscription EventBase::Append(Handler handler) {
  // Static events would otherwise gather the handlers of every scene ever loaded.
  std::erase_if(m_handlers, std::mem_fn(&Handler::IsOrphaned));
  return m_handlers.emplace_back(std::move(handler)).subscription;
}

void EventBase::RaiseWith(const std::function<void(const void* function)>& call) const {
  // The copy shares ownership of the functions, so a handler may remove itself while it runs.
  const std::vector<Handler> snapshot = m_handlers;
  for (const Handler& handler : snapshot) {
    if (handler.IsOrphaned()) continue;
    try {
      if (handler.isOperation) {
        (*static_cast<const Operation*>(handler.function.get()))(*handler.owner);
      } else {
        call(handler.function.get());
      }
    } catch (...) {
      // Looked up only now, because the handler may have destroyed its owner before throwing.
      const Entity* owner = handler.owner.Get();
      Log::CurrentException(owner ? "an event handler of " + TypeName(typeid(*owner)) : "an event handler");
    }
  }
}

}  // namespace engine
